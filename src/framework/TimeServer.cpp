#include "framework/TimeServer.h"

namespace zen::Quillon {

ZEN_REGISTER(TimeServer);

void TimeServer::Describe(Fields& fields) { fields("mServerInfo", mServerInfo); }

}  // namespace zen::Quillon
