// A list that its holders share. A running level, the profile and the profile's slot all hold the same lists, so
// whichever save comes next stores them as they stand.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace game {

/// Copying or assigning a SharedList shares its elements; giving it a `std::vector` starts a new list. `*list` and
/// `list->` reach the vector: `list->push_back(3)`, `std::vector<int> copy = *list`.
template <class T>
class SharedList {
 public:
  SharedList() = default;
  SharedList(std::vector<T> elements) : elements_(std::make_shared<std::vector<T>>(std::move(elements))) {}
  SharedList(std::initializer_list<T> elements) : SharedList(std::vector<T>(elements)) {}
  // No moves: they would leave a list without a vector.
  SharedList(const SharedList&) = default;
  SharedList& operator=(const SharedList&) = default;

  std::vector<T>& operator*() const { return *elements_; }
  std::vector<T>* operator->() const { return elements_.get(); }

  /// By number or by an id such as an `AchievementId`. Out of range throws.
  template <class Index>
  decltype(auto) operator[](Index index) const {
    return elements_->at(static_cast<std::size_t>(index));
  }

  [[nodiscard]] std::size_t size() const { return elements_->size(); }
  [[nodiscard]] bool empty() const { return elements_->empty(); }
  [[nodiscard]] auto begin() const { return elements_->begin(); }
  [[nodiscard]] auto end() const { return elements_->end(); }

  friend bool operator==(const SharedList& left, const SharedList& right) { return *left == *right; }

 private:
  std::shared_ptr<std::vector<T>> elements_ = std::make_shared<std::vector<T>>();
};

using IntList = SharedList<int>;
using FlagList = SharedList<bool>;
/// One pool of item indexes for each scene.
using ScenePools = SharedList<std::vector<int>>;

}  // namespace game
