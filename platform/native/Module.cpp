/*
 * Loads a module from a shared library, or finds it among the built-in ones, and starts it through
 * its entry. A library's file is checked for length before it is linked, and its entry's version
 * before anything else in the entry is used. Each failure on the way becomes a ModuleError with
 * its own reason.
 */
#include "platform/native/Module.h"

#include <cstring>
#include <fstream>
#include <map>

#include <dlfcn.h>
#include <fmt/core.h>
#include <link.h>

#include "platform/core/Files.h"
#include "platform/core/Runtime.h"
#include "platform/display/Sprite.h"

namespace platform {
namespace {

using Reason = ModuleError::Reason;

/// The system's loader maps a library without looking at its length, and would crash on one that is cut short.
void checkIsWhole(const std::filesystem::path& file) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  if (error) throw ModuleError(Reason::Unreadable, file, error.message());
  std::ifstream input(file, std::ios::binary);
  if (!input) throw ModuleError(Reason::Unreadable, file, "the file can't be opened");

  // Zeroed, so a file too short for the magic number fails the comparison. One that ends later in
  // the header leaves `input` failed and counts as cut short. So does a table that doesn't fit:
  // with 10000 bytes and an offset of 9000, 20 entries of 64 bytes need 1280 where 1000 are left.
  ElfW(Ehdr) header{};
  input.read(reinterpret_cast<char*>(&header), sizeof header);
  if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) throw ModuleError(Reason::NotAModule, file, "not a module");
  // The table of sections comes last in the file.
  if (!input || header.e_shoff > size || std::uintmax_t{header.e_shnum} * header.e_shentsize > size - header.e_shoff) {
    throw ModuleError(Reason::CutShort, file, "the module is cut short");
  }
}

void* openLibrary(const std::filesystem::path& file, CodeDomain domain) {
  checkIsWhole(file);
  // RTLD_NOW makes a missing symbol fail here and not in the middle of a call.
  void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL | (domain == CodeDomain::Shared ? RTLD_NODELETE : 0));
  if (!library) throw ModuleError(Reason::Unlinkable, file, fmt::format("the module can't be linked ({})", dlerror()));
  return library;
}

const ModuleEntry& entryOf(void* library, const std::string& file) {
  const auto function = reinterpret_cast<decltype(&hollowmere2ModuleEntry)>(dlsym(library, "hollowmere2ModuleEntry"));
  const ModuleEntry* entry = function ? function() : nullptr;
  if (!entry) throw ModuleError(Reason::NoEntry, file, "the library is not a module of this app");
  if (entry->version != kModuleInterfaceVersion) {
    throw ModuleError(Reason::WrongVersion, file,
                      fmt::format("made for module interface {}, not {}", entry->version, kModuleInterfaceVersion));
  }
  return *entry;
}

std::map<std::string, const ModuleEntry*>& builtIn() {
  static std::map<std::string, const ModuleEntry*> modules;
  return modules;
}

const ModuleEntry* builtInEntry(const std::filesystem::path& file) {
  const auto found = builtIn().find(file.string());
  return found == builtIn().end() ? nullptr : found->second;
}

}  // namespace

void provideBuiltInModule(const std::filesystem::path& file, const ModuleEntry& entry) {
  // Only the address is kept, so the entry must last until it is withdrawn. The path must later be
  // given in the same spelling.
  builtIn()[file.string()] = &entry;
}

void withdrawBuiltInModule(const std::filesystem::path& file) { builtIn().erase(file.string()); }

Module::Module(const std::filesystem::path& file, CodeDomain domain)
    : library_(builtInEntry(file) ? nullptr : openLibrary(appPath(file), domain), dlclose) {
  const ModuleEntry& entry = library_ ? entryOf(library_.get(), file) : *builtInEntry(file);
  frameRate_ = entry.frameRate;
  try {
    instance_ = entry.start();
  } catch (const std::exception& error) {
    // The message is copied into an error of the app's own, because leaving the constructor closes
    // the library, and with it any code behind the module's exception.
    throw ModuleError(Reason::FailedToStart, file, fmt::format("the module failed to start ({})", error.what()));
  }
}

// The members then go in reverse order: the instance is destroyed while the library that holds its
// code is still open.
Module::~Module() { instance_->root()->removeFromParent(); }

void Module::showIn(Sprite& parent) { parent.addChild(instance_->root()); }

void unloadAfterFrame(Scope& owner, std::unique_ptr<Module> module) {
  // Resetting inside the callback destroys the module then, even if the callback object lives on.
  runtime().afterFrame(owner, [last = std::shared_ptr(std::move(module))]() mutable { last.reset(); });
}

}  // namespace platform
