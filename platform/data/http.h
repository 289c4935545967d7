// HTTP download: fetching a file from a web server into a local file.
//
// Every transfer goes through the process-wide HttpClient: the real one (CurlHttpClient, over libcurl)
// by default, or one installed by a test (FakeHttpClient answers from a table and records the URLs).
//
// downloadToFile() never leaves a half-written file under the target's name: the body goes to a
// temporary file in the target's folder, which replaces the target only when the whole answer arrived
// with a success status and was written completely. On any failure (no connection, an HTTP error status,
// a broken transfer, a full disk) the target stays as it was and the temporary file is removed.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rt/call_log.h"
#include "platform/rt/service_slot.h"

namespace data {

// Told of the progress of a transfer; the download's wait window plugs in here.
class DownloadProgress {
public:
  virtual ~DownloadProgress() = default;
  // received: bytes so far; total: the announced size, or -1 when the server did not announce it.
  virtual void progress(long long received, long long total) = 0;
};

struct DownloadResult {
  bool ok = false;
  int httpStatus = 0;   // the server's status code; 0 when no answer came
  long long bytes = 0;  // body bytes received
  std::string error;    // why it failed (blank on success)
};

class HttpClient {
public:
  // Takes the next piece of the body; answering false stops the transfer (it then fails).
  using Sink = std::function<bool(const char* bytes, std::size_t size)>;

  virtual ~HttpClient() = default;
  // Fetches url (always from the server, never from a cache), handing the body to sink. ok only when
  // the answer has a 2xx status and arrived whole.
  virtual DownloadResult fetch(std::string_view url, const Sink& sink, DownloadProgress* progress) = 0;
};

// The real client over libcurl: http and https only, redirects followed, the system's proxy settings
// (the usual proxy environment variables), a connect timeout and a stall timeout.
class CurlHttpClient : public HttpClient {
public:
  DownloadResult fetch(std::string_view url, const Sink& sink, DownloadProgress* progress) override;
  long connectTimeoutSeconds = 30;
  long stallTimeoutSeconds = 60;  // a transfer that moves no byte for this long fails
};

// An injectable client for tests: answers each URL from a table; a URL not in it cannot be reached.
class FakeHttpClient : public HttpClient {
public:
  struct Response {
    int status = 200;
    std::string body;
    bool unreachable = false;        // no answer at all
    std::size_t breakAfter = std::string::npos;  // the transfer breaks after this many body bytes
  };
  void set(std::string url, Response response);
  std::vector<std::string> requests() const;
  DownloadResult fetch(std::string_view url, const Sink& sink, DownloadProgress* progress) override;

private:
  mutable std::mutex mutex_;
  std::map<std::string, Response, std::less<>> responses_;
  rt::CallLog<std::string> requests_;
};

// The process-wide client (a CurlHttpClient until another is installed).
HttpClient& httpClient();
// Installs a client (nullptr = the real one again), answering the one it replaces. The caller keeps
// ownership and keeps it alive while installed.
HttpClient* setHttpClient(HttpClient* client);

using ScopedHttpClient = rt::ScopedService<HttpClient, setHttpClient>;

// Downloads url into the file at path (a POSIX path; callers with Windows-style names pass them through
// rt::nativePath first), replacing an existing file only on success. Blocks until the transfer ends.
DownloadResult downloadToFile(std::string_view url, const std::string& path, DownloadProgress* progress = nullptr);
DownloadResult downloadToFile(HttpClient& client, std::string_view url, const std::string& path,
                              DownloadProgress* progress = nullptr);

}  // namespace data
