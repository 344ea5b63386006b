#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "host/include/Api.h"
#include "host/include/Nutzdaten.h"

// What the host hands to the data-processing service for one envelope. Borrowed for the length of a call, and used
// by one thread at a time.
namespace norv::plugin2::iface {

class IPrintParameter;

inline constexpr std::string_view kEnvelopeNamespace = "http://www.norv.example/sivrelxml/schema/v11";

/// Holds an envelope and all that is made of it: read fills it, write and print draw on it.
class NORV_API IDataObject {
 public:
  virtual ~IDataObject() = default;

  /// The whole envelope.
  virtual std::string_view getInputXml() const = 0;
  /// The bytes between the tags of the envelope's data part: a view into getInputXml().
  virtual void setDatenTeil(std::string_view content) = 0;

  virtual void setNutzdaten(std::unique_ptr<INutzdaten> nutzdaten) = 0;
  /// Null until a read has succeeded.
  virtual INutzdaten* getNutzdaten() = 0;

  /// The processed blocks, to take the place of the data part's content. They count on kEnvelopeNamespace being the
  /// default namespace there.
  virtual void setOutputXml(std::string nutzdatenbloecke) = 0;

  /// Null when no print was asked for.
  virtual const IPrintParameter* getPrintParameter() const = 0;
};

/// How the envelope is going to be sent.
struct TransferData {
  std::string herstellerId;
  std::string testmerker;
  bool authenticated = false;
};

/// The recipient of the whole envelope. Processing fills it in.
struct TransferHeader {
  std::string empfaenger;
  std::string empfaengerId;
};

struct ProcessingOptions {
  /// Without `hints` the error rules run; with it the hint rules, and with `send` as well both kinds.
  bool hints = false;
  /// Also lets a newly registered taxpayer get an order key.
  bool send = false;
  bool testCase = false;

  /// A print will follow, so processing makes sure that `pdfFileName` can be written.
  bool print = false;
  /// That print is a transfer protocol, which does not go to `pdfFileName`.
  bool transferProtocol = false;
  std::string pdfFileName;

  /// Whether the checks against the form's release date may be lifted at all.
  bool releaseDateRelevant = false;
  /// Whether they are then lifted only for certain manufacturers, instead of for everyone.
  bool releaseDateByManufacturer = false;

  TransferData transferData;
  TransferHeader transferHeader;
};

class NORV_API IRequest {
 public:
  virtual ~IRequest() = default;
  /// What the read left in the data object.
  virtual INutzdaten* getNutzdaten() = 0;
  virtual ProcessingOptions& getOptions() = 0;
};

}  // namespace norv::plugin2::iface
