// The registry class's REGEDIT4 export and import.
#include "shell/registry/AnsiTextFile.h"
#include "shell/registry/RegistryAccess.h"
#include "shell/registry/RegistryKey.h"
#include "shell/registry/Regedit4Format.h"

namespace shell {

namespace {

// The export's progress box repaints while the export runs.
void RunPendingWindowEvents() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// The key's values as the export writes them; nullopt when the key cannot be read.
std::optional<ExportedKey> ReadKeyForExport(const std::wstring& longPath) {
    RegistryKey key(SplitRegistryPath(longPath), KEY_READ);
    if (!key) return std::nullopt;
    ExportedKey exported;
    exported.path = longPath;
    // Texts are read whole: a long value written as empty text would be lost on the way back.
    auto defaultValue = QueryRawValue(key.get(), L"");
    if (defaultValue && defaultValue->type == REG_SZ) exported.defaultText = QueryText(key.get(), L"");
    std::wstring name(kMaxValueNameChars + 1, L'\0');
    for (DWORD index = 0;; ++index) {
        DWORD length = static_cast<DWORD>(name.size());
        DWORD type = REG_NONE;
        if (RegEnumValueW(key.get(), index, name.data(), &length, nullptr, &type, nullptr, nullptr) !=
            ERROR_SUCCESS) {
            break;
        }
        std::wstring valueName(name.data(), length);
        if (type == REG_SZ && !valueName.empty()) {
            if (auto text = QueryText(key.get(), valueName)) exported.strings.emplace_back(valueName, *text);
        } else if (type == REG_BINARY) {
            if (auto value = QueryRawValue(key.get(), valueName)) exported.binaries.emplace_back(valueName, value->bytes);
        } else if (type == REG_DWORD) {
            auto value = QueryRawValue(key.get(), valueName);
            if (value && value->bytes.size() == sizeof(std::int32_t)) {
                std::int32_t number = 0;
                value->bytes.copy(reinterpret_cast<char*>(&number), sizeof number);
                exported.dwords.emplace_back(valueName, number);
            }
        }
    }
    return exported;
}

}  // namespace

std::int32_t RegistryAccess::ExportToReg(const std::wstring& keyPath, const std::wstring& regFile, bool includeSubkeys,
                                 HWND pathBox) {
    AnsiTextFileWriter file(regFile);  // refuses a file that already exists, leaving it untouched
    if (!file || !AppendAnsiText(file.get(), Regedit4FileStart())) return 0;
    return ExportKey(keyPath, includeSubkeys, pathBox, file.get()) ? 1 : 0;
}

bool RegistryAccess::ExportKey(const std::wstring& keyPath, bool includeSubkeys, HWND pathBox, HANDLE file) {
    std::wstring longPath = LongFormPath(keyPath);
    if (pathBox) {
        RunPendingWindowEvents();
        SetWindowTextW(pathBox, longPath.c_str());
    }
    auto key = ReadKeyForExport(longPath);
    if (!key || !AppendAnsiText(file, FormatRegedit4Block(*key))) return false;
    if (!includeSubkeys) return true;
    std::vector<std::wstring> subkeys;
    if (EnumKeys(longPath, subkeys) < 0) return false;
    for (const auto& subkey : subkeys) {
        if (!ExportKey(longPath + L"\\" + subkey, true, pathBox, file)) return false;
    }
    return true;
}

std::int32_t RegistryAccess::ImportFromReg(const std::wstring& regFile) {
    createsMissingKeys_ = true;
    auto text = ReadAnsiTextFile(regFile);
    auto steps = text ? ParseRegedit4(*text) : std::nullopt;
    if (!steps) return 0;
    // Single writes may fail (a root that does not exist, a refused key); the import goes on with the rest.
    for (const auto& step : *steps) {
        switch (step.action) {
            case ImportStep::Action::KillKey: KillKey(step.path); break;
            case ImportStep::Action::KillValue: KillValue(step.path, step.name); break;
            case ImportStep::Action::WriteString: WriteString(step.path, step.name, step.text); break;
            case ImportStep::Action::WriteBinary: WriteBinary(step.path, step.name, step.text); break;
            case ImportStep::Action::WriteDWORD: WriteDWORD(step.path, step.name, step.number); break;
        }
    }
    return 1;
}

}  // namespace shell
