// Anything in the display tree. Its look is plain fields: each frame the tree is compared with what is on screen, and
// only what differs is drawn. Make objects with `std::make_shared` or `Sprite::add`.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Clock.h"
#include "platform/core/Scope.h"
#include "platform/core/Signal.h"
#include "platform/display/Geometry.h"
#include "platform/display/Touch.h"

namespace platform {

class Canvas;
class Sprite;
class Stage;

enum class BlendMode { Inherit, None, Normal, Add, Erase };

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
 public:
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;
  virtual ~DisplayObject();

  std::string name;
  /// Where the pivot lies in the parent.
  double x = 0;
  double y = 0;
  /// The object's own point that it is placed, scaled and turned by.
  double pivotX = 0;
  double pivotY = 0;
  double scaleX = 1;
  double scaleY = 1;
  double rotation = 0;
  double alpha = 1;
  bool visible = true;
  /// Hidden and untouchable objects, with all that they hold, let touches through. Transparent ones don't.
  bool touchable = true;
  bool useHandCursor = false;
  BlendMode blendMode = BlendMode::Inherit;

  Signal<TouchEvent&> touched;
  /// A finger came down on this object, or on something in it, and lifted there again.
  Signal<> clicked;
  /// The pointer entered (true) or left (false).
  Signal<bool> hovered;
  /// The wheel turned by so many notches away from the player. Where something listens, the wheel is not a pinch.
  Signal<double> scrolled;

  /// Listens for a finger coming down.
  Handle onPress(Scope& owner, std::function<void()> action);
  /// For callbacks that should last as long as this object.
  [[nodiscard]] Scope& scope() { return scope_; }

  /// A weak reference that, unlike a `std::weak_ptr`, may outlive the module that made the object.
  [[nodiscard]] Handle handle();
  /// Null once the object is gone.
  [[nodiscard]] static std::shared_ptr<DisplayObject> from(const Handle& handle);

  [[nodiscard]] Point position() const { return {x, y}; }
  void setPosition(Point point);
  void setPosition(double newX, double newY) { setPosition({newX, newY}); }
  void setScale(double scale) { scaleX = scaleY = scale; }
  void centerPivot();

  /// The size in the parent's space. Setting it changes the scale.
  [[nodiscard]] double width() const { return bounds().width; }
  [[nodiscard]] double height() const { return bounds().height; }
  void setWidth(double width);
  void setHeight(double height);

  /// The extent in the object's own space, in its parent's, and in its global space.
  [[nodiscard]] virtual Rect localBounds() const = 0;
  [[nodiscard]] Rect bounds() const { return transform().apply(localBounds()); }
  [[nodiscard]] Rect globalBounds() const { return globalTransform().apply(localBounds()); }

  /// The global space is the logical stage of the nearest Viewport around the object, or else the stage.
  [[nodiscard]] Point localToGlobal(Point local) const { return globalTransform().apply(local); }
  [[nodiscard]] Point globalToLocal(Point global) const;

  /// From the object's own space to its parent's, to its global space, and to the stage's.
  [[nodiscard]] Matrix transform() const;
  [[nodiscard]] Matrix globalTransform() const;
  [[nodiscard]] Matrix stageTransform() const;

  [[nodiscard]] Sprite* parent() const { return parent_; }
  /// Null while it is not on one.
  [[nodiscard]] Stage* stage();
  /// On a stage, with itself and all its ancestors visible and not fully transparent.
  [[nodiscard]] bool showing() const;
  /// Destroys the object, unless something else holds it.
  void removeFromParent();

  /// The topmost object that takes a touch at `local`, a point in this object's space.
  [[nodiscard]] virtual DisplayObject* hitTest(Point local);
  /// Draws in the object's own space. Called only while it is visible.
  virtual void draw(Canvas& canvas) const = 0;
  /// Moves its own animation on by a frame. It must not change the tree.
  virtual void advance(Seconds /*elapsed*/) {}

 protected:
  DisplayObject() = default;

 private:
  friend class Sprite;
  friend class Tween;

  Sprite* parent_ = nullptr;
  Handle self_;
  Scope lifetime_;
  Scope tweens_;
  Scope scope_;
};

}  // namespace platform
