#include <windows.h>

#include <condition_variable>
#include <mutex>
#include <string>

#include "platform/platform.hpp"

namespace velkor::platform {
namespace {

std::mutex signalMutex;
std::condition_variable signalled;
bool signalReceived = false;
HANDLE finishedEvent = nullptr;

void notifyShutdown() {
  std::lock_guard lock(signalMutex);
  signalReceived = true;
  signalled.notify_all();
}

// Ctrl+C and Ctrl+Break are interrupts; closing the console, log-off and
// system shutdown are terminations. For the latter the system ends the
// process as soon as the handler returns, so it waits for the shutdown.
BOOL WINAPI onConsoleEvent(DWORD type) {
  switch (type) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
      notifyShutdown();
      return TRUE;
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
      notifyShutdown();
      if (finishedEvent) WaitForSingleObject(finishedEvent, INFINITE);
      return TRUE;
    default:
      return FALSE;
  }
}

std::string lastErrorText(DWORD code) {
  char* text = nullptr;
  DWORD n = FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                           nullptr, code, 0, reinterpret_cast<char*>(&text), 0, nullptr);
  std::string out = n ? std::string(text, n) : "error " + std::to_string(code);
  if (text) LocalFree(text);
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r' || out.back() == '.')) out.pop_back();
  return out;
}

}  // namespace

void installShutdownSignals() {
  finishedEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  SetConsoleCtrlHandler(&onConsoleEvent, TRUE);
}

void waitForShutdownSignal() {
  std::unique_lock lock(signalMutex);
  signalled.wait(lock, [] { return signalReceived; });
}

void shutdownFinished() {
  if (finishedEvent) SetEvent(finishedEvent);
}

std::string openBrowser(const std::string& url) {
  // cmd /c start "" URL: the empty title keeps start from taking the address
  // for the window title. The address is ours ("http(s)://127.0.0.1:port").
  std::wstring commandLine = L"cmd /c start \"\" ";
  commandLine.append(url.begin(), url.end());
  // The interpreter is named by its full path in the system folder: a bare
  // "cmd" would be searched in the program's and the current folder first,
  // where a planted cmd.exe would run instead.
  wchar_t systemDir[MAX_PATH];
  UINT dirLength = GetSystemDirectoryW(systemDir, MAX_PATH);
  if (dirLength == 0 || dirLength >= MAX_PATH) return "exec: \"cmd\": " + lastErrorText(GetLastError());
  std::wstring interpreter = std::wstring(systemDir, dirLength) + L"\\cmd.exe";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(interpreter.c_str(), commandLine.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                      nullptr, &startup, &process))
    return "exec: \"cmd\": " + lastErrorText(GetLastError());
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return {};
}

}  // namespace velkor::platform
