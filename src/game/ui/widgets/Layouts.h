#pragma once

#include "engine/ui/Layout.h"
#include "game/core/Prelude.h"

/// A grid that aligns a short last line by itself: centred children give a centred last row.
class GridLayoutGroupCenter final : public GridLayoutGroup {
    bool AlignsLastLineAlone() const override { return true; }
};

/// Lays its object's tree out at once, rather than at the end of the frame.
class ContentFitterRefresh final : public Component {
public:
    static void Describe(TypeInfo<ContentFitterRefresh>& type);

    void Refresh() const { RebuildLayout(*object); }
};
