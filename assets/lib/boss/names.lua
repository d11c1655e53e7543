-- The nine bosses, in the order of their stages, as their pictures are named.
return { "brazut", "zerunx", "gezbek", "spitspaz", "nazgel", "mornuk", "trugon", "kerugm", "gixemuek" }
