#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "host/include/Api.h"

// The services that the host offers to a plug-in. Each is reached through a factory that the host may leave out, and
// a factory may answer null. Factories are called on whatever thread the host calls the plug-in on.
namespace norv::plugin2::iface {

/// The host's handle for one service of the plug-in. The service owns it and passes it back to the factories, so that
/// the host can tell whom it serves.
class NORV_API IHostObject {
 public:
  virtual ~IHostObject() = default;
};

enum class FactoryId { settings = 1, fileSystem = 3, progress = 4, keyCheck = 6, hersteller = 7, logger = 8 };

/// Text: the day on which a test case is validated, YYYYMMDD or YYYYMMDDhhmmss; empty for today.
inline constexpr std::string_view kSettingTestDate = "test.datum";
/// Text: a print template or the path of one; empty for the plug-in's own.
inline constexpr std::string_view kSettingPrintTemplate = "druck.vorlage";
/// Bool: whether the rules runtime writes its debug and trace lines. Asked often.
inline constexpr std::string_view kSettingDebugLogging = "log.debug";

/// Stays the host's, and lives at least as long as the host object it was asked for.
class NORV_API ISettings {
 public:
  static constexpr FactoryId kFactoryId = FactoryId::settings;
  using Factory = const ISettings* (*)(IHostObject*);

  virtual ~ISettings() = default;
  /// Nothing when the host does not know the key.
  virtual std::optional<std::string> getText(std::string_view key) const = 0;
  virtual std::optional<bool> getBool(std::string_view key) const = 0;
};

/// The file at one path.
class NORV_API IFileSystemObject {
 public:
  static constexpr FactoryId kFactoryId = FactoryId::fileSystem;
  using Factory = std::unique_ptr<IFileSystemObject> (*)(IHostObject*);

  virtual ~IFileSystemObject() = default;
  virtual void setPath(std::string_view path) = 0;
  virtual std::string getPath() const = 0;
  virtual bool exists() const = 0;
  virtual bool isWritable() const = 0;
  /// Creates the file, empty. False on failure, as for the next two.
  virtual bool create() = 0;
  virtual bool remove() = 0;
  /// Replaces `content` by the whole file.
  virtual bool readAll(std::string& content) const = 0;
};

enum class ProgressPhase { reading = 10, writing = 20, processing = 30 };

class NORV_API IProgressReporter {
 public:
  static constexpr FactoryId kFactoryId = FactoryId::progress;
  using Factory = std::unique_ptr<IProgressReporter> (*)(IHostObject*);

  virtual ~IProgressReporter() = default;
  /// `done` of `total` payload blocks have been through the phase.
  virtual void report(ProgressPhase phase, std::size_t done, std::size_t total) = 0;
};

/// Checks the public key that a declaration gives for the return channel.
class NORV_API IPublicKeyCheck {
 public:
  static constexpr FactoryId kFactoryId = FactoryId::keyCheck;
  using Factory = std::unique_ptr<IPublicKeyCheck> (*)(IHostObject*);

  virtual ~IPublicKeyCheck() = default;
  /// 0 for a valid key, else the code that processing ends with.
  virtual ResultCode check(std::string_view keyBytes) = 0;
};

enum class HerstellerProperty {
  /// The manufacturer has deposited a return-channel key, so its id may stand in for one.
  hasReturnChannelKey = 4
};

/// The host's table of software manufacturers.
class NORV_API IHersteller {
 public:
  static constexpr FactoryId kFactoryId = FactoryId::hersteller;
  using Factory = std::unique_ptr<IHersteller> (*)(IHostObject*);

  virtual ~IHersteller() = default;
  /// Selects the entry that hasProperty answers for. An unknown id selects one without any property.
  virtual void load(std::string_view herstellerId) = 0;
  virtual bool hasProperty(HerstellerProperty property) const = 0;
};

enum class LogLevel { trace = 0, progress = 1, note = 2, warning = 3, error = 4 };

/// Stays the host's. One logger serves all threads.
class NORV_API IHostLogger {
 public:
  static constexpr FactoryId kFactoryId = FactoryId::logger;
  using Factory = IHostLogger* (*)();

  virtual ~IHostLogger() = default;
  /// Asked before every line: one of a level that is not wanted is neither composed nor written.
  virtual bool isEnabled(LogLevel level) const = 0;
  virtual void write(LogLevel level, std::string_view line) = 0;
};

/// Any of the `Factory` types above.
using FactoryFunc = void (*)();

/// Null when the host offers no such service. Takes no lock.
NORV_API FactoryFunc getFactoryFuncById(FactoryId id);

/// For the host. Holds for the whole process from the plug-in's next look-up on; null withdraws the service.
NORV_API void setFactoryFuncById(FactoryId id, FactoryFunc factory);

/// The typed forms of the two functions above: `setFactory<IHersteller>(&createHersteller)`.
template <class Service>
typename Service::Factory getFactory() {
  return reinterpret_cast<typename Service::Factory>(getFactoryFuncById(Service::kFactoryId));
}

template <class Service>
void setFactory(typename Service::Factory factory) {
  setFactoryFuncById(Service::kFactoryId, reinterpret_cast<FactoryFunc>(factory));
}

/// What the service's factory answers; null when there is no factory.
template <class Service, class... Arguments>
auto requestService(Arguments... arguments) {
  const auto factory = getFactory<Service>();
  return factory ? factory(arguments...) : nullptr;
}

/// Writes a line to the host's logger, if there is one and it wants the level.
inline void logToHost(LogLevel level, std::string_view line) {
  IHostLogger* logger = requestService<IHostLogger>();
  if (logger && logger->isEnabled(level)) logger->write(level, line);
}

}  // namespace norv::plugin2::iface
