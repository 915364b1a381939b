#pragma once

#include "platform/scene/GameObject.h"

// Pixels of the design size in one world unit.
inline constexpr float kPixelsPerUnit = 100;

enum class SortingLayer { Background, Ground, Default, Effects, Overlay };

// Things are drawn by layer, then by order, then far before near, then in the order of the tree.
struct Sortable {
    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;

    void SortAt(SortingLayer layer, int order = 0) {
        sortingLayer = layer;
        sortingOrder = order;
    }
};

// Something drawn in the world. An object has at most one.
class Renderer : public Component, public Sortable {
public:
    Renderer() { Host().renderer_ = this; }
    ~Renderer() override { Host().renderer_ = nullptr; }

    // `toScreen` takes design pixels around the object, with y downwards.
    virtual void Draw(const Affine& toScreen, Color tint) const = 0;

    Color color;

protected:
    // The scale to rasterise at, in steps, so that an animated object needs few textures.
    static float RasterScale(const Affine& toScreen);
};

// Sorts everything below its object as one thing, so that the parts of two figures never interleave.
class SortingGroup : public Component, public Sortable {
public:
    SortingGroup() { Host().sortingGroup_ = this; }
    ~SortingGroup() override { Host().sortingGroup_ = nullptr; }

    // Multiplies the colour of every part.
    Color color;
    // Among groups of equal order, the one lower on the screen is in front.
    bool sortsByHeight = true;
};

// Draws the renderers of an object and of all below it. `toScreen` takes world units with y upwards, after `view`
// and `eye` have turned and moved the object's parent space.
void DrawWorld(const GameObject& object, const Affine& toScreen, Color tint = {}, Quat view = {}, Vec3 eye = {});
