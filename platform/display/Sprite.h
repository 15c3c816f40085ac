// A container of display objects. Later children are drawn over earlier ones.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace platform {

class Sprite : public DisplayObject {
 public:
  Sprite() = default;
  ~Sprite() override;

  /// In the sprite's own space. Outside it nothing is drawn and nothing touched.
  std::optional<Rect> clipRect;

  /// Makes a `T` and puts it on top.
  template <class T, class... Args>
  std::shared_ptr<T> add(Args&&... args) {
    auto child = std::make_shared<T>(std::forward<Args>(args)...);
    addChild(child);
    return child;
  }

  /// Both take the child from wherever it was, this sprite included. An index out of range means the nearer end.
  void addChild(std::shared_ptr<DisplayObject> child);
  void addChildAt(std::shared_ptr<DisplayObject> child, int index);
  /// Does nothing when it is not a child.
  void removeChild(const DisplayObject& child);
  void removeChildren();

  /// Copy the list before a loop that changes it.
  [[nodiscard]] const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }
  [[nodiscard]] int numChildren() const { return static_cast<int>(children_.size()); }
  [[nodiscard]] std::optional<int> getChildIndex(const DisplayObject& child) const;
  /// Among the direct children, and at any depth. Null when there is none.
  [[nodiscard]] std::shared_ptr<DisplayObject> getChildByName(std::string_view childName) const;
  [[nodiscard]] std::shared_ptr<DisplayObject> find(std::string_view childName) const;
  /// Whether it is this sprite or lies inside it.
  [[nodiscard]] bool contains(const DisplayObject& object) const;

  [[nodiscard]] Rect localBounds() const override;
  [[nodiscard]] DisplayObject* hitTest(Point local) override;
  void draw(Canvas& canvas) const override;
  void advance(Seconds elapsed) override;

 private:
  friend class DisplayObject;

  /// Whether the global space of what it holds is this sprite's own.
  [[nodiscard]] virtual bool isGlobalSpace() const { return false; }

  std::vector<std::shared_ptr<DisplayObject>> children_;
};

}  // namespace platform
