/* Prints the version record and the icon count of a Windows executable the
 * way Windows itself reads them (GetFileVersionInfoW, ExtractIconExW), one
 * "Key=Value" line each, so the Wine test sees what Explorer would show.
 *
 *   version-probe.exe <path-to-exe>      exit status 1 when there is no record
 */
#include <windows.h>
#include <shellapi.h>
#include <stdio.h>
#include <stdlib.h>

static void printUtf8(const wchar_t *key, const wchar_t *value) {
  char k[256], v[1024];
  WideCharToMultiByte(CP_UTF8, 0, key, -1, k, sizeof k, NULL, NULL);
  WideCharToMultiByte(CP_UTF8, 0, value, -1, v, sizeof v, NULL, NULL);
  printf("%s=%s\n", k, v);
}

int wmain(int argc, wchar_t **argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: version-probe <exe>\n");
    return 2;
  }
  DWORD handle = 0;
  DWORD size = GetFileVersionInfoSizeW(argv[1], &handle);
  if (size == 0) {
    fprintf(stderr, "no version record (error %lu)\n", GetLastError());
    return 1;
  }
  void *data = malloc(size);
  if (!data || !GetFileVersionInfoW(argv[1], 0, size, data)) {
    fprintf(stderr, "GetFileVersionInfoW failed (error %lu)\n", GetLastError());
    return 1;
  }

  VS_FIXEDFILEINFO *fixed = NULL;
  UINT len = 0;
  if (VerQueryValueW(data, L"\\", (void **)&fixed, &len) && fixed) {
    printf("FixedFileVersion=%u.%u.%u.%u\n",
           (unsigned)HIWORD(fixed->dwFileVersionMS), (unsigned)LOWORD(fixed->dwFileVersionMS),
           (unsigned)HIWORD(fixed->dwFileVersionLS), (unsigned)LOWORD(fixed->dwFileVersionLS));
  }

  /* The language and code page of the first translation name the string table. */
  struct { WORD language, codePage; } *translation = NULL;
  if (!VerQueryValueW(data, L"\\VarFileInfo\\Translation", (void **)&translation, &len) ||
      len < sizeof *translation) {
    fprintf(stderr, "no translation table\n");
    return 1;
  }
  static const wchar_t *keys[] = {L"CompanyName", L"FileDescription", L"FileVersion",
                                  L"InternalName", L"OriginalFilename", L"ProductName",
                                  L"ProductVersion"};
  for (size_t i = 0; i < sizeof keys / sizeof keys[0]; i++) {
    wchar_t query[128];
    wchar_t *value = NULL;
    swprintf(query, 128, L"\\StringFileInfo\\%04x%04x\\%ls", translation->language,
             translation->codePage, keys[i]);
    if (VerQueryValueW(data, query, (void **)&value, &len) && value) printUtf8(keys[i], value);
  }

  printf("Icons=%u\n", ExtractIconExW(argv[1], -1, NULL, NULL, 0));
  free(data);
  return 0;
}
