// The 300 operations of ISoapGrande in one block: the largest registration file a service
// would have, kept so that what each line costs to compile shows in the build.
#include "platform/soap/large_service.h"

namespace vx::platform::soap::soapgrande {

#define VX_GRANDE_OP_(stem, R, params, args, names, failure, n) VX_SOAP_OP(stem##_##n, names);
#define VX_GRANDE_OP_KIND_(...) VX_GRANDE_EACH_KIND_(__VA_ARGS__, VX_GRANDE_OP_)

VX_SOAP_OPERATIONS(TSoapGrande, OperacoesSoapGrande) { VX_GRANDE_KINDS_(VX_GRANDE_OP_KIND_) }

}  // namespace vx::platform::soap::soapgrande
