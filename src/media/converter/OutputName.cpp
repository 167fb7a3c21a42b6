/*
 * Builds the path a conversion writes to by joining text alone, without looking at the disk.
 */
#include "media/converter/OutputName.h"

namespace media {

std::wstring ConverterOutputName(const std::wstring& fileTitle, const std::wstring& extension) {
  // Without a dot rfind gives npos, and substr then keeps the whole title.
  return fileTitle.substr(0, fileTitle.rfind(L'.')) + extension;
}

std::wstring ConverterDestination(const std::wstring& folder, const std::wstring& fileTitle,
                                  const std::wstring& extension) {
  std::wstring path = folder;
  if (path.empty() || (path.back() != L'\\' && path.back() != L'/')) path.push_back(L'\\');
  return path + ConverterOutputName(fileTitle, extension);
}

}  // namespace media
