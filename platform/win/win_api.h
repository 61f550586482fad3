// The few Windows calls the module makes, with Windows' own names and types: its own file name,
// the stored name of a path component, and the registry. On Linux they are served by the shared
// library platform_win; a host or a test steers it through platform/win/win_control.h.
//
// Conventions kept from Windows: BOOL is a 32-bit int (TRUE 1), DWORD a 32-bit unsigned number,
// LONG a 32-bit signed number; handles are opaque pointers; registry calls return an ERROR_* code.
#pragma once

#include <cstdint>

// The module is compiled with hidden visibility; these calls live in platform_win and must be
// found there, so their declarations carry default visibility.
#define WIN_API_EXPORT __attribute__((visibility("default")))

using BOOL = std::int32_t;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using BYTE = std::uint8_t;
using REGSAM = std::uint32_t;

struct HKEY__;
struct HINSTANCE__;
using HKEY = HKEY__*;
using HANDLE = void*;
using HINSTANCE = HINSTANCE__*;
using HMODULE = HINSTANCE;

inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;

inline constexpr DWORD MAX_PATH = 260;

// Predefined key and the invalid search handle are pointer values, as on Windows.
#define HKEY_LOCAL_MACHINE (reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x80000002u)))
#define INVALID_HANDLE_VALUE (reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(-1)))

// Access rights. KEY_WRITE = STANDARD_RIGHTS_WRITE | KEY_SET_VALUE | KEY_CREATE_SUB_KEY.
inline constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
inline constexpr REGSAM KEY_SET_VALUE = 0x0002;
inline constexpr REGSAM KEY_CREATE_SUB_KEY = 0x0004;
inline constexpr REGSAM KEY_READ = 0x20019;
inline constexpr REGSAM KEY_WRITE = 0x20006;
inline constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;

inline constexpr DWORD REG_OPTION_NON_VOLATILE = 0;
inline constexpr DWORD REG_CREATED_NEW_KEY = 1;
inline constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

inline constexpr DWORD REG_NONE = 0;
inline constexpr DWORD REG_SZ = 1;
inline constexpr DWORD REG_BINARY = 3;
inline constexpr DWORD REG_DWORD = 4;

inline constexpr LONG ERROR_SUCCESS = 0;
inline constexpr LONG ERROR_FILE_NOT_FOUND = 2;
inline constexpr LONG ERROR_ACCESS_DENIED = 5;
inline constexpr LONG ERROR_INVALID_HANDLE = 6;
inline constexpr LONG ERROR_BAD_NETPATH = 53;
inline constexpr LONG ERROR_INVALID_PARAMETER = 87;
inline constexpr LONG ERROR_BAD_PATHNAME = 161;
inline constexpr LONG ERROR_MORE_DATA = 234;
inline constexpr LONG ERROR_KEY_DELETED = 1018;

// The search record; only the stored name of the found entry is filled in.
struct WIN32_FIND_DATAA {
    char cFileName[MAX_PATH];
};

// Writes the full file name of the module that `module` lies in (null: the program), always
// zero-terminated. A longer name is cut to size - 1 characters and `size` is returned; otherwise
// the name's length. 0 when the module is unknown or size is 0.
WIN_API_EXPORT DWORD GetModuleFileNameA(HMODULE module, char* buffer, DWORD size);

// Finds the last component of `path` (no wildcards) and puts its stored name in cFileName;
// INVALID_HANDLE_VALUE when the path cannot be found or its directory cannot be listed.
WIN_API_EXPORT HANDLE FindFirstFileA(const char* path, WIN32_FIND_DATAA* findData);
// TRUE for an open search handle (which is then closed), else FALSE.
WIN_API_EXPORT BOOL FindClose(HANDLE search);

// Registry of the local machine: HKEY_LOCAL_MACHINE only. Key and value names compare ignoring
// ASCII case; only "\" separates keys.
WIN_API_EXPORT LONG RegConnectRegistryA(const char* machineName, HKEY key, HKEY* result);
WIN_API_EXPORT LONG RegCreateKeyExA(HKEY key, const char* subKey, DWORD reserved, char* keyClass,
                                    DWORD options, REGSAM desired, void* securityAttributes,
                                    HKEY* result, DWORD* disposition);
WIN_API_EXPORT LONG RegOpenKeyExA(HKEY key, const char* subKey, DWORD options, REGSAM desired,
                                  HKEY* result);
WIN_API_EXPORT LONG RegSetValueExA(HKEY key, const char* valueName, DWORD reserved, DWORD type,
                                   const BYTE* data, DWORD size);
// Reads a value: its type and bytes. With data null only the type and size are given; a buffer
// smaller than the value gets ERROR_MORE_DATA and the size needed. Needs KEY_QUERY_VALUE access.
WIN_API_EXPORT LONG RegQueryValueExA(HKEY key, const char* valueName, DWORD* reserved, DWORD* type, BYTE* data,
                                     DWORD* size);
WIN_API_EXPORT LONG RegDeleteKeyA(HKEY key, const char* subKey);
WIN_API_EXPORT LONG RegCloseKey(HKEY key);
