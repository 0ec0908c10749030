// The objects of the display tree that have no timeline: their common base, bitmaps, tap areas and text fields.
#pragma once

#include "stage/movie_data.h"

namespace quenvale {

class Clip;

/// One thing to draw. The stage hands the compositor a list of them, back to front.
struct DrawItem {
    std::shared_ptr<const Picture> picture; ///< None for text.
    bool glow = false;                      ///< Draw the white glow around the picture, in place of the picture.
    std::string text;
    TextStyle style;
    Rect box;
    Blob font;
    Matrix matrix;
    double alpha = 1;
    Rect window = stage_rect;

    bool operator==(const DrawItem&) const = default;
};

using DrawList = std::vector<DrawItem>;

class Node {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node() = default;

    std::string name;
    bool visible = true;
    double alpha = 1;
    Matrix placement;           ///< In the parent. A timeline sets it at each key.
    Point scale{1, 1};          ///< On top of the placement, about `pivot`.
    Point pivot;                ///< In the object's own units.
    std::optional<Rect> window; ///< In the parent's units. Nothing shows or takes input outside it.
    bool glow = false;          ///< A white glow that reaches 10 units.

    Clip* parent() const { return parent_; }
    virtual Clip* as_clip() { return nullptr; }

    Point position() const { return {placement.tx, placement.ty}; }
    void move_to(Point position);
    /// Scales the object to a width and height in the parent's units.
    void resize(Point size);

    Matrix to_parent() const;
    Matrix to_stage() const;
    virtual Rect local_bounds() const = 0;
    /// In stage units. What is hidden counts too.
    Rect bounds() const { return to_stage() * local_bounds(); }
    bool hits(const Node& other) const { return bounds().meets(other.bounds()); }
    /// Is it visible, and all that holds it?
    bool shown() const;

    /// Appends what the object shows. `inherited` has the matrix, alpha and window of the parent.
    void draw(const DrawItem& inherited, DrawList& list) const;

    /// Does a pointer at this place in the parent's units touch it? Pictures and texts let it through.
    virtual bool touched(Point /*place*/) const { return false; }

protected:
    virtual void draw_content(const DrawItem& /*state*/, DrawList& /*list*/) const {}

private:
    friend class Clip;
    Clip* parent_ = nullptr;
    std::size_t depth_ = 0;
};

class Bitmap final : public Node {
public:
    explicit Bitmap(std::shared_ptr<const Picture> picture) : picture_(std::move(picture)) {}
    Rect local_bounds() const override { return picture_->rect; }

private:
    void draw_content(const DrawItem& state, DrawList& list) const override;
    std::shared_ptr<const Picture> picture_;
};

/// An unseen rectangle by which its parent takes the pointer.
class Area final : public Node {
public:
    explicit Area(Rect rect) : rect_(rect) {}
    Rect local_bounds() const override { return rect_; }
    bool touched(Point place) const override { return (placement * rect_).contains(place); }

private:
    Rect rect_;
};

/// One line of text in a fixed box.
class TextField final : public Node {
public:
    TextField(Rect box, TextStyle style, Blob font) : box_(box), style_(style), font_(std::move(font)) {}
    Rect local_bounds() const override { return box_; }

    std::string text;

private:
    void draw_content(const DrawItem& state, DrawList& list) const override;
    Rect box_;
    TextStyle style_;
    Blob font_;
};

/// A whole number in decimal; positive infinity reads "Infinity".
std::string number_text(double value);

} // namespace quenvale
