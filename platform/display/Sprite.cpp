/*
 * Keeps a tree in which a sprite shares ownership of its children and each child points back with
 * a bare `parent_`. Adding and removing must change both sides together. Bounds, drawing and time
 * pass through the list from first to last, touches from last to first.
 */
#include "platform/display/Sprite.h"

#include <algorithm>
#include <cassert>

#include "platform/display/Canvas.h"

namespace platform {

// Children may have other owners and outlive the sprite, so their pointers back to it must be
// cleared.
Sprite::~Sprite() { removeChildren(); }

void Sprite::addChild(std::shared_ptr<DisplayObject> child) { addChildAt(std::move(child), numChildren()); }

void Sprite::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
  assert(child && child.get() != this);
  child->removeFromParent();
  child->parent_ = this;
  // The index is clamped after the child has left its old place: moving the first of three
  // children to index 3 finds two left, and 3 becomes 2.
  children_.insert(children_.begin() + std::clamp(index, 0, numChildren()), std::move(child));
}

void Sprite::removeChild(const DisplayObject& child) {
  const auto index = getChildIndex(child);
  if (!index) return;
  // Kept until the list is whole again, since its destructor may come back here.
  const auto removed = std::move(children_[*index]);
  children_.erase(children_.begin() + *index);
  removed->parent_ = nullptr;
}

void Sprite::removeChildren() {
  // The list is emptied first, and the children live until the loop is over, so a destructor that
  // comes back here finds no half-cleared list.
  for (const auto& child : std::exchange(children_, {})) child->parent_ = nullptr;
}

std::optional<int> Sprite::getChildIndex(const DisplayObject& child) const {
  // With this parent check passed, the search below is sure to find the child.
  if (child.parent_ != this) return std::nullopt;
  return std::ranges::find(children_, &child, &std::shared_ptr<DisplayObject>::get) - children_.begin();
}

std::shared_ptr<DisplayObject> Sprite::getChildByName(std::string_view childName) const {
  const auto found = std::ranges::find_if(children_, [&](const auto& child) { return child->name == childName; });
  return found == children_.end() ? nullptr : *found;
}

std::shared_ptr<DisplayObject> Sprite::find(std::string_view childName) const {
  // A direct child wins over a deeper one of the same name, even one inside an earlier sibling.
  // After that the search goes depth first.
  if (auto direct = getChildByName(childName)) return direct;
  for (const auto& child : children_) {
    const auto* group = dynamic_cast<const Sprite*>(child.get());
    if (auto deeper = group ? group->find(childName) : nullptr) return deeper;
  }
  return nullptr;
}

bool Sprite::contains(const DisplayObject& object) const {
  return &object == this || (object.parent_ && contains(*object.parent_));
}

Rect Sprite::localBounds() const {
  Rect all;
  for (const auto& child : children_) all = all.united(child->bounds());
  return clipRect ? all.intersection(*clipRect) : all;
}

DisplayObject* Sprite::hitTest(Point local) {
  if (clipRect && !clipRect->contains(local)) return nullptr;
  // Goes from the top down, so the first hit is the one the player sees.
  for (auto above = children_.rbegin(); above != children_.rend(); ++above) {
    DisplayObject& child = **above;
    if (!child.visible || !child.touchable) continue;
    // A child whose transform has no inverse, as at a scale of zero, cannot be hit.
    const auto inward = child.transform().inverse();
    if (auto* hit = inward ? child.hitTest(inward->apply(local)) : nullptr) return hit;
  }
  return nullptr;
}

void Sprite::draw(Canvas& canvas) const {
  if (clipRect) canvas.clip(*clipRect);
  for (const auto& child : children_) canvas.draw(*child);
}

void Sprite::advance(Seconds elapsed) {
  for (const auto& child : children_) child->advance(elapsed);
}

}  // namespace platform
