#pragma once
#include <string>
#include <string_view>

namespace fakeclient {

// Carries out one control-channel request (see channel/ChannelProtocol.h) and returns the reply.
// quitRequested is set by the quit command.
std::wstring HandleRequest(std::wstring_view request, bool& quitRequested);

}  // namespace fakeclient
