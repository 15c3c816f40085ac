// A code module, loaded and started at run time. Destroying it really unloads it: a second load has fresh statics.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/core/Error.h"
#include "platform/native/ModuleInterface.h"

namespace platform {

/// What a module's base name is followed by in its file's name.
inline constexpr std::string_view kModuleExtension = ".so";

class ModuleError : public Error {
 public:
  enum class Reason { Unreadable, NotAModule, CutShort, Unlinkable, NoEntry, WrongVersion, FailedToStart, Untrusted };

  ModuleError(Reason why, const std::string& file, const std::string& problem) : Error(file, problem), reason(why) {}

  Reason reason;
};

enum class CodeDomain {
  Separate,
  /// The app's own: the module is stopped like any other, but its code and statics stay until the app ends.
  Shared,
};

class Module {
 public:
  /// A relative path starts at the app's folder. Throws a ModuleError, which names the file.
  explicit Module(const std::filesystem::path& file, CodeDomain domain = CodeDomain::Separate);
  /// Takes the root off the stage. None of the module's code may be on the stack: see `unloadAfterFrame`.
  ~Module();

  [[nodiscard]] double frameRate() const { return frameRate_; }
  /// Puts the module's root in `parent`. Nothing else outside the module may hold one of its objects.
  void showIn(Sprite& parent);
  [[nodiscard]] ModuleClass* findClass(std::string_view name) { return instance_->findClass(name); }

 private:
  std::unique_ptr<void, int (*)(void*)> library_;
  std::unique_ptr<ModuleInstance> instance_;
  double frameRate_ = 0;
};

/// A module whose code is built into the app itself, found under a file name as if it were loaded from there: for a
/// test that hosts the game and plays it with a robot that sees the game's own objects. Such a module never unloads.
void provideBuiltInModule(const std::filesystem::path& file, const ModuleEntry& entry);
void withdrawBuiltInModule(const std::filesystem::path& file);

/// For a module that may be asking for it from inside its own call. It goes at the end of the frame, or with `owner`.
void unloadAfterFrame(Scope& owner, std::unique_ptr<Module> module);

}  // namespace platform
