/*
 * Holds both record lists as function-local statics, built on first call and shared by reference.
 */
#include "Records.h"

namespace fakeclient {

std::vector<PostRecord>& Posts() {
  static std::vector<PostRecord> posts;
  return posts;
}

std::vector<CommandRecord>& Commands() {
  static std::vector<CommandRecord> commands;
  return commands;
}

}  // namespace fakeclient
