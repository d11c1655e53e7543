-- The pieces of the woods, for laying them out anew within a scene.
return require("terrain.pieces").folder "woods"
