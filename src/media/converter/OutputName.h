#pragma once
// Where a conversion writes: the source's name with the target's extension, in the output folder.

#include <string>

namespace media {

// The file title without its extension (cut at its last ".") followed by the extension: clip.mpeg and .avi
// give clip.avi, clip gives clip.avi.
std::wstring ConverterOutputName(const std::wstring& fileTitle, const std::wstring& extension);

// The folder, a backslash unless it already ends in one, and the output name.
std::wstring ConverterDestination(const std::wstring& folder, const std::wstring& fileTitle,
                                  const std::wstring& extension);

}  // namespace media
