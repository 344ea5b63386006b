// The six functions through which the host reaches the library, and what they build its services from.

#include <memory>
#include <string_view>
#include <vector>

#include "comp/norvtav2/declaration/UStK71DataProcessingService.h"
#include "comp/norvtav2/services/BaseResolverService.h"
#include "comp/norvtav2/services/PluginProperties.h"
#include "comp/norvtav2/services/ProcessingInfoService.h"
#include "comp/norvtav2/services/SelectListService.h"
#include "embedded/DeclarationSchema.h"
#include "embedded/EnvelopeSchema.h"
#include "embedded/PayloadSchema.h"
#include "embedded/PrintTemplate.h"
#include "generated/ERValidator_norv_k71_2024.h"
#include "host/include/PluginRegistration.h"
#include "util/Conversions.h"
#include "util/Version.h"

namespace norv::ustk71 {
namespace {

using iface::IHostObject;
using iface::ServiceKind;
using OwnedHost = std::unique_ptr<IHostObject>;

constexpr std::string_view kTypeName = "USt_2024";
constexpr int kTypeNumber = 2;
constexpr std::string_view kPackageLabel = "K71_2024_Label_7.0_zu_4.0_v2";

constexpr std::string_view kPrintTemplateName = "2024_k71.xml";
constexpr std::string_view kPrintTemplateLabel = "7.0";
// Refers to the embedded bytes without copying them.
constexpr tav2::EmbeddedDocument kPrintTemplate{embedded::kPrintTemplate, embedded::kPrintTemplateSize};

// Used both as the resolver's root and as a name in kSchemas, so the two cannot drift apart.
constexpr const char* kRootSchemaName = "sivrel11_K71_2024_extern.xsd";
constexpr const char* kSchemaLabel = "USt (7.0-43.2-1)";
constexpr tav2::EmbeddedSchema kSchemas[] = {
    {"K71-2024.xsd", {embedded::kDeclarationSchema, embedded::kDeclarationSchemaSize}},
    {kRootSchemaName, {embedded::kEnvelopeSchema, embedded::kEnvelopeSchemaSize}},
    {"K71-2024-Nutzdaten.xsd", {embedded::kPayloadSchema, embedded::kPayloadSchemaSize}},
};

const iface::OptionList& pluginOptions() {
  // Built on the first call and kept until the program ends; the data processing and processing
  // information services both draw on it. Option values are texts, hence the conversion of the
  // flags.
  static const iface::OptionList options = tav2::makeOptionTable({
      {"verfahren", "SivrelErklaerung"},
      {"datenArt", "USt"},
      {"allowNonAuthenticatedTransmission", util::toString(false)},
      {"allowAuthenticatedTransmission", util::toString(true)},
      {"allowPrinting", util::toString(true)},
      {"transformNutzdaten", util::toString(true)},
      {"allowTransportSchluessel", util::toString(false)},
      {"validateXmlFull", util::toString(true)},
  });
  return options;
}

const rules::IERValidator& getValidatorInstance() {
  // One shared instance with static lifetime. UStK71DataProcessingService keeps only a reference
  // to it, so a local or a temporary would not do.
  static const norv_k71_2024::ERValidator_norv_k71_2024 validator{};
  return validator;
}

}  // namespace

extern "C" {

// Announces the versions first, then the four services. The names passed on are those of the
// exported functions below and must match them letter for letter; extern "C" keeps the compiler
// from changing those.
NORV_API bool norv_plugin2_initialize(iface::IPluginRegistration* registration) {
  registration->setVersions(util::createProductVersion()->toString(), util::createFileVersion()->toString(),
                            util::getLibraryVersionString());

  iface::PluginProperties properties = tav2::buildPluginProperties(getValidatorInstance());
  // Takes the properties by reference, so each offer passes them as they stand at that moment.
  const auto offer = [&](ServiceKind kind, std::string_view getterName) {
    registration->registerService(kind, getterName, kTypeName, properties);
  };
  offer(ServiceKind::selectList, "norv_plugin_get_selectlistservice_ust_k71");
  offer(ServiceKind::processingInfo, "norv_plugin_get_processinginformation_service_ust_k71");
  offer(ServiceKind::schemaResolver, "norv_plugin_get_schema_resolver_service_ust_k71");

  // Added only after the first three offers, so that these two entries go out with the data
  // processing service alone.
  properties["TAV Paketbezeichnung"] = kPackageLabel;
  properties["Druckvorlage-Information"] = tav2::makeDruckvorlageInformation(kPrintTemplateName, kPrintTemplateLabel);
  offer(ServiceKind::dataProcessing, "norv_plugin_get_dataprocessing_service_ust_k71");
  return true;
}

// Appends to the host's list and leaves earlier entries in place; the pointer must not be null.
NORV_API void norv_plugin_get_types(std::vector<int>* types) { types->push_back(kTypeNumber); }

NORV_API iface::ISivrelDataProcessingService* norv_plugin_get_dataprocessing_service_ust_k71(IHostObject* host) {
  // Takes the host over at once, so it is freed even if building the service throws. The new
  // service then owns the host, and the caller owns the service.
  OwnedHost owned(host);
  return new UStK71DataProcessingService(getValidatorInstance(), kPrintTemplate, pluginOptions(), std::move(owned));
}

NORV_API iface::IProcessingInfoService* norv_plugin_get_processinginformation_service_ust_k71(IHostObject* host) {
  auto service = std::make_unique<tav2::ProcessingInfoService>(OwnedHost(host));
  // Until release() the smart pointer holds the service, so an exception while the options are
  // applied leaks neither it nor the host.
  tav2::applyPluginOptions(service.get(), pluginOptions());
  return service.release();
}

// The host passes into the service, and the caller has to delete what is returned.
NORV_API iface::ISchemaResolverService* norv_plugin_get_schema_resolver_service_ust_k71(IHostObject* host) {
  auto service = tav2::createResolverService(OwnedHost(host), kRootSchemaName, /*name2=*/nullptr, kSchemaLabel);
  // Has to happen before the service is handed out, as the caller gets no other chance to learn of
  // these schemas from here.
  service->addEmbeddedSchemas(kSchemas);
  return service.release();
}

// Ownership runs as in the data processing getter: the host goes into the service, the service to
// the caller.
NORV_API iface::ISelectListService* norv_plugin_get_selectlistservice_ust_k71(IHostObject* host) {
  OwnedHost owned(host);
  return new tav2::SelectListService(getValidatorInstance(), std::move(owned));
}

}  // extern "C"
}  // namespace norv::ustk71
