#pragma once
#include <vector>

#include "channel/ChannelRecords.h"

namespace fakeclient {

// Everything the stand-in was asked to post or do, in order.
std::vector<PostRecord>& Posts();
std::vector<CommandRecord>& Commands();

}  // namespace fakeclient
