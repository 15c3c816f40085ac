/*
 * Works out where an object lies in the tree. The matrices are built from the plain fields at each
 * call, so a changed field counts at once. `globalTransform` climbs the parents up to the nearest
 * global space, while `stageTransform` goes on to the root.
 */
#include "platform/display/DisplayObject.h"

#include "platform/display/Stage.h"

namespace platform {

DisplayObject::~DisplayObject() = default;

Handle DisplayObject::onPress(Scope& owner, std::function<void()> action) {
  return touched.connect(owner, [action = std::move(action)](const TouchEvent& event) {
    if (event.getTouch(TouchPhase::Began)) action();
  });
}

Handle DisplayObject::handle() {
  // The kept pointer belongs to a member scope, and later calls share the one handle.
  if (!self_.active()) self_ = lifetime_.keep(this);
  return self_;
}

std::shared_ptr<DisplayObject> DisplayObject::from(const Handle& handle) {
  const auto object = handle.lock<DisplayObject*>();
  return object ? (*object)->weak_from_this().lock() : nullptr;
}

void DisplayObject::setPosition(Point point) {
  x = point.x;
  y = point.y;
}

void DisplayObject::centerPivot() {
  const Point center = localBounds().center();
  pivotX = center.x;
  pivotY = center.y;
}

void DisplayObject::setWidth(double width) {
  const double natural = localBounds().width;
  // Keeps a mirrored object mirrored: a natural width of 50 set to 100 at scale -1 gives -2. An
  // object without width keeps its scale.
  if (natural > 0) scaleX = std::copysign(width / natural, scaleX);
}

void DisplayObject::setHeight(double height) {
  const double natural = localBounds().height;
  if (natural > 0) scaleY = std::copysign(height / natural, scaleY);
}

Point DisplayObject::globalToLocal(Point global) const {
  const auto inverse = globalTransform().inverse();
  // A matrix without an inverse, as at scale 0, has no single answer, so the pivot stands in.
  return inverse ? inverse->apply(global) : Point{pivotX, pivotY};
}

Matrix DisplayObject::transform() const {
  Matrix matrix = Matrix::scaling(scaleX, scaleY);
  // A whole turn, where many tweens end, has to come out exactly upright for the picture to be sharp.
  if (rotation != 0 && std::abs(std::remainder(rotation, 2 * std::numbers::pi)) > 1e-9) {
    const double cosine = std::cos(rotation);
    const double sine = std::sin(rotation);
    matrix = Matrix{cosine, sine, -sine, cosine} * matrix;
  }
  // The offset is chosen so that the pivot lands on x and y: pivot 10 at scale 2 goes to 20, so
  // with x at 100 the offset is 80.
  const Point pivot = matrix.apply(Point{pivotX, pivotY});
  matrix.tx = x - pivot.x;
  matrix.ty = y - pivot.y;
  return matrix;
}

Matrix DisplayObject::globalTransform() const {
  if (const auto* sprite = dynamic_cast<const Sprite*>(this); sprite && sprite->isGlobalSpace()) return {};
  Matrix matrix = transform();
  for (const Sprite* outer = parent_; outer && !outer->isGlobalSpace(); outer = outer->parent_) {
    matrix = outer->transform() * matrix;
  }
  return matrix;
}

Matrix DisplayObject::stageTransform() const { return parent_ ? parent_->stageTransform() * transform() : transform(); }

Stage* DisplayObject::stage() { return parent_ ? parent_->stage() : dynamic_cast<Stage*>(this); }

bool DisplayObject::showing() const {
  return visible && alpha > 0 && (parent_ ? parent_->showing() : dynamic_cast<const Stage*>(this) != nullptr);
}

void DisplayObject::removeFromParent() {
  if (parent_) parent_->removeChild(*this);
}

DisplayObject* DisplayObject::hitTest(Point local) { return localBounds().contains(local) ? this : nullptr; }

}  // namespace platform
