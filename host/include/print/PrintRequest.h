#pragma once

#include <string>
#include <string_view>

#include "host/include/Api.h"
#include "host/include/PluginServices.h"

// What the host hands to a plug-in's print operation. Borrowed for the length of the call; used on its thread.
namespace norv::print2 {
class ObjectFactory;
}

namespace norv::plugin2::iface {

class IPrintDaten;

/// How the printed case was, or will be, transmitted.
struct Steuerfall {
  /// For the log only.
  std::string versandart;
  bool mitSendAuthVersendet = false;
  /// Empty, "0" or "000000000" for a real case.
  std::string testmerker;
  std::string hersteller;
  std::string hashcode;
  /// YYYYMMDDhhmmss; empty before the transmission.
  std::string uebermittlungszeitpunkt;
  /// Goes into the file name that a print suggests.
  std::string dateinamenteil;

  const std::string& getVersandart() const { return versandart; }
  bool isMitSendAuthVersendet() const { return mitSendAuthVersendet; }
  const std::string& getTestmerker() const { return testmerker; }
  const std::string& getHersteller() const { return hersteller; }
  const std::string& getHashcode() const { return hashcode; }
  const std::string& getUebermittlungszeitpunkt() const { return uebermittlungszeitpunkt; }
  const std::string& getDateinamenteil() const { return dateinamenteil; }
};

/// What the caller wants printed.
class NORV_API IPrintParameter {
 public:
  virtual ~IPrintParameter() = default;
  /// The PDF's name. With several blocks, "%t" in it stands for a block's ticket.
  virtual std::string getDateiname() const = 0;
  virtual bool isUebertragungsprotokoll() const = 0;
  virtual bool isVorschau() const = 0;
  virtual bool isOhneDokumenttyp() const = 0;
  /// A text of the caller's for the foot of every page.
  virtual std::string getFusstext() const = 0;
  virtual const Steuerfall& getSteuerfall() const = 0;
};

/// Print parameters that are simply filled in.
struct PrintParameter final : IPrintParameter {
  std::string dateiname;
  bool uebertragungsprotokoll = false;
  bool vorschau = false;
  bool ohneDokumenttyp = false;
  std::string fusstext;
  Steuerfall steuerfall;

  std::string getDateiname() const override { return dateiname; }
  bool isUebertragungsprotokoll() const override { return uebertragungsprotokoll; }
  bool isVorschau() const override { return vorschau; }
  bool isOhneDokumenttyp() const override { return ohneDokumenttyp; }
  std::string getFusstext() const override { return fusstext; }
  const Steuerfall& getSteuerfall() const override { return steuerfall; }
};

struct Finanzamtsdaten {
  std::string name;
  std::string namenszusatz;
  std::string strasse;
  std::string plz;
  std::string ort;
};

/// Each operation answers 0 and fills its last argument, or answers another code and leaves it alone.
class NORV_API ITaxFunctions {
 public:
  virtual ~ITaxFunctions() = default;
  /// A 13-digit tax number as its state writes it: "181/815/08155" for "9181081508155".
  virtual ResultCode formatSteuernummer(std::string_view steuernummer, std::string& display) const = 0;
  /// A unit-value file number as it stands on a tax notice.
  virtual ResultCode convertToBescheidEWAz(std::string_view aktenzeichen, std::string& display) const = 0;
  virtual ResultCode getFinanzamtsdaten(std::string_view bundesfinanzamtsnummer, Finanzamtsdaten& daten) const = 0;
};

class NORV_API IPdfRenderer {
 public:
  virtual ~IPdfRenderer() = default;

  /// Lays one block out as the template says and writes it to `daten.getAusgabeDateiname()`. Answers 0 when the file
  /// has been written. In every other case, and when the exception of a print class passes through, no file has been
  /// made and an older one is intact. No object that the factory created outlives the call.
  virtual ResultCode print(IDataObject& data, IPrintDaten& daten, const print2::ObjectFactory& factory,
                           const OptionList& options, std::string_view templateText, bool severalBlocks, int flags,
                           int passThrough) = 0;
};

}  // namespace norv::plugin2::iface
