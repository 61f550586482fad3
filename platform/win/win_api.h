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
inline constexpr LONG ERROR_BADDB = 1009;      // the registry file cannot be read or is malformed
inline constexpr LONG ERROR_CANTWRITE = 1013;  // the registry file cannot be written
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
WIN_API_EXPORT LONG RegCreateKeyExA(HKEY key, const char* subKey, DWORD reserved, char* keyClass, DWORD options,
                                    REGSAM desired, void* securityAttributes, HKEY* result, DWORD* disposition);
WIN_API_EXPORT LONG RegOpenKeyExA(HKEY key, const char* subKey, DWORD options, REGSAM desired, HKEY* result);
WIN_API_EXPORT LONG RegSetValueExA(HKEY key, const char* valueName, DWORD reserved, DWORD type, const BYTE* data,
                                   DWORD size);
// Reads a value: its type and bytes. With data null only the type and size are given; a buffer
// smaller than the value gets ERROR_MORE_DATA and the size needed. Needs KEY_QUERY_VALUE access.
WIN_API_EXPORT LONG RegQueryValueExA(HKEY key, const char* valueName, DWORD* reserved, DWORD* type, BYTE* data,
                                     DWORD* size);
WIN_API_EXPORT LONG RegDeleteKeyA(HKEY key, const char* subKey);
WIN_API_EXPORT LONG RegCloseKey(HKEY key);

// ---- resources ---------------------------------------------------------------------------------
//
// A module's resources (pictures, string tables, the version block) lie in the section ".rsrc"
// of its shared object, in the layout of a 32-bit resource file (platform/win/resources_file.h).
// A module handle is the address the object is loaded at, as CWinApp::m_hInstance holds it; a null
// handle is the program itself. Types and names are numbers, given as MAKEINTRESOURCEA(n) or as
// the text "#n"; a resource whose type or name is a text is not found and not listed.

using WORD = std::uint16_t;
using UINT = std::uint32_t;
using LONG_PTR = std::intptr_t;
struct HRSRC__;
using HRSRC = HRSRC__*;
using HGLOBAL = void*;

#define MAKEINTRESOURCEA(i) (reinterpret_cast<char*>(static_cast<std::uintptr_t>(static_cast<WORD>(i))))
#define IS_INTRESOURCE(r) ((reinterpret_cast<std::uintptr_t>(r) >> 16) == 0)

#define RT_BITMAP MAKEINTRESOURCEA(2)
#define RT_ICON MAKEINTRESOURCEA(3)
#define RT_STRING MAKEINTRESOURCEA(6)
#define RT_GROUP_ICON MAKEINTRESOURCEA(14)
#define RT_VERSION MAKEINTRESOURCEA(16)
inline constexpr WORD VS_VERSION_INFO = 1;  // identifier of the version block

// Languages: primary language in the low 10 bits, sublanguage above.
constexpr WORD MAKELANGID(WORD primary, WORD sub) { return static_cast<WORD>(sub << 10 | primary); }
inline constexpr WORD LANG_NEUTRAL = 0x00;
inline constexpr WORD LANG_GERMAN = 0x07;
inline constexpr WORD LANG_ENGLISH = 0x09;
inline constexpr WORD SUBLANG_NEUTRAL = 0x00;
inline constexpr WORD SUBLANG_GERMAN = 0x01;
inline constexpr WORD SUBLANG_ENGLISH_US = 0x01;

// The resource `name` of `type`: the language-neutral one when the module has it, else the first
// the module keeps, whatever its language. Null when there is none or the module is unknown.
WIN_API_EXPORT HRSRC FindResourceA(HMODULE module, const char* name, const char* type);
// The resource in exactly `language`; LANG_NEUTRAL (0) chooses as FindResourceA does.
WIN_API_EXPORT HRSRC FindResourceExA(HMODULE module, const char* type, const char* name, WORD language);
// The resource's size in bytes; 0 for a null resource or one not found in this module.
WIN_API_EXPORT DWORD SizeofResource(HMODULE module, HRSRC resource);
// The resource's bytes in the loaded module, valid while it stays loaded; null for a null resource
// or one not found in this module.
WIN_API_EXPORT HGLOBAL LoadResource(HMODULE module, HRSRC resource);
WIN_API_EXPORT void* LockResource(HGLOBAL data);
// Copies string `id` of the module's string tables as Windows-1252 (a character it cannot hold
// becomes '?'), cut to bufferMax - 1 characters and zero-terminated. Returns the characters
// copied; 0 when the string is missing or empty, or there is no room.
WIN_API_EXPORT int LoadStringA(HINSTANCE instance, UINT id, char* buffer, int bufferMax);

// Each calls back once per distinct type, name (of `type`) or language (of `type` and `name`), in
// the order the module keeps them, until the callback answers FALSE. TRUE when there was at least
// one and the callback never answered FALSE.
using ENUMRESTYPEPROCA = BOOL (*)(HMODULE module, char* type, LONG_PTR param);
using ENUMRESNAMEPROCA = BOOL (*)(HMODULE module, const char* type, char* name, LONG_PTR param);
using ENUMRESLANGPROCA = BOOL (*)(HMODULE module, const char* type, const char* name, WORD language, LONG_PTR param);
WIN_API_EXPORT BOOL EnumResourceTypesA(HMODULE module, ENUMRESTYPEPROCA callback, LONG_PTR param);
WIN_API_EXPORT BOOL EnumResourceNamesA(HMODULE module, const char* type, ENUMRESNAMEPROCA callback, LONG_PTR param);
WIN_API_EXPORT BOOL EnumResourceLanguagesA(HMODULE module, const char* type, const char* name,
                                           ENUMRESLANGPROCA callback, LONG_PTR param);

// ---- version information ---------------------------------------------------------------------------

// The root value of a version block.
struct VS_FIXEDFILEINFO {
    DWORD dwSignature;  // VS_FFI_SIGNATURE
    DWORD dwStrucVersion;
    DWORD dwFileVersionMS;  // major << 16 | minor
    DWORD dwFileVersionLS;  // build << 16 | revision
    DWORD dwProductVersionMS;
    DWORD dwProductVersionLS;
    DWORD dwFileFlagsMask;
    DWORD dwFileFlags;
    DWORD dwFileOS;
    DWORD dwFileType;
    DWORD dwFileSubtype;
    DWORD dwFileDateMS;
    DWORD dwFileDateLS;
};
inline constexpr DWORD VS_FFI_SIGNATURE = 0xFEEF04BD;
inline constexpr DWORD VOS__WINDOWS32 = 0x4;
inline constexpr DWORD VFT_DLL = 0x2;

// The bytes GetFileVersionInfoA needs for the version block of the file `fileName`, read from
// the file itself without loading it; 0 when the file cannot be read or has no version block.
// *handle (when given) is set to 0.
WIN_API_EXPORT DWORD GetFileVersionInfoSizeA(const char* fileName, DWORD* handle);
// Writes the version block, then the room where VerQueryValueA finds its texts as Windows-1252.
// FALSE, with nothing written, when `length` is less than GetFileVersionInfoSizeA answers or the
// file has no version block.
WIN_API_EXPORT BOOL GetFileVersionInfoA(const char* fileName, DWORD handle, DWORD length, void* data);
// Looks `subBlock` up in a block that GetFileVersionInfoA wrote: "\" gives the VS_FIXEDFILEINFO,
// "\VarFileInfo\Translation" the translations (16-bit language, 16-bit code page, for each), and
// "\StringFileInfo\<language and code page as 8 hex digits>\<name>" a zero-terminated text whose
// length counts its characters with the zero. Names compare ignoring ASCII case. FALSE, with
// *buffer null and *length 0, when there is no such entry.
WIN_API_EXPORT BOOL VerQueryValueA(const void* block, const char* subBlock, void** buffer, UINT* length);
