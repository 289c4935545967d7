#include "platform/data/http.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>

#include <curl/curl.h>
#include <fcntl.h>
#include <unistd.h>

namespace data {

namespace {

HttpClient& realClient() {
  static CurlHttpClient instance;
  return instance;
}

rt::ServiceSlot<HttpClient> g_client(realClient);

void initCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Transfer {
  const HttpClient::Sink* sink = nullptr;
  DownloadProgress* progress = nullptr;
  CURL* curl = nullptr;
  long long received = 0;
  bool sinkRefused = false;
};

size_t onBody(char* ptr, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t n = size * count;
  if (n == 0) return 0;
  if (!(*t->sink)(ptr, n)) {
    t->sinkRefused = true;
    return 0;  // any value other than n aborts the transfer
  }
  t->received += static_cast<long long>(n);
  if (t->progress) {
    curl_off_t total = -1;
    if (curl_easy_getinfo(t->curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total) != CURLE_OK) total = -1;
    t->progress->progress(t->received, static_cast<long long>(total));
  }
  return n;
}

bool writeAll(int fd, const char* p, std::size_t n) {
  while (n > 0) {
    const ssize_t w = ::write(fd, p, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (w == 0) return false;
    p += w;
    n -= static_cast<std::size_t>(w);
  }
  return true;
}

std::string folderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string baseOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Creates a new temporary file next to path (normal permissions, honouring the umask).
int createTemporaryNextTo(const std::string& path, std::string& tempName, int& err) {
  static std::atomic<unsigned> counter{0};
  const std::string folder = folderOf(path);
  const std::string base = baseOf(path);
  for (int attempt = 0; attempt < 100; ++attempt) {
    tempName = folder + "/." + base + "." + std::to_string(::getpid()) + "-" +
               std::to_string(counter.fetch_add(1)) + ".part";
    const int fd = ::open(tempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return fd;
    if (errno != EEXIST) break;
  }
  err = errno;
  return -1;
}

}  // namespace

DownloadResult CurlHttpClient::fetch(std::string_view url, const Sink& sink, DownloadProgress* progress) {
  DownloadResult result;
  initCurlOnce();
  CURL* curl = curl_easy_init();
  if (!curl) {
    result.error = "The download could not be started";
    return result;
  }
  const std::string u(url);
  Transfer t;
  t.sink = &sink;
  t.progress = progress;
  t.curl = curl;
  char errbuf[CURL_ERROR_SIZE] = {0};

  curl_slist* headers = nullptr;
  headers = curl_slist_append(headers, "Cache-Control: no-cache");
  headers = curl_slist_append(headers, "Pragma: no-cache");

  curl_easy_setopt(curl, CURLOPT_URL, u.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 10L);
  curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, connectTimeoutSeconds);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, stallTimeoutSeconds);
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &onBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errbuf);

  if (progress) progress->progress(0, -1);
  const CURLcode rc = curl_easy_perform(curl);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  result.httpStatus = static_cast<int>(status);
  result.bytes = t.received;

  if (rc == CURLE_OK && status >= 200 && status <= 299) {
    result.ok = true;
  } else if (t.sinkRefused) {
    result.error = "The downloaded data could not be written";
  } else if (rc == CURLE_HTTP_RETURNED_ERROR || (rc == CURLE_OK && status != 0)) {
    result.error = "The server answered with status " + std::to_string(status);
  } else {
    result.error = errbuf[0] ? std::string(errbuf) : std::string(curl_easy_strerror(rc));
  }
  curl_slist_free_all(headers);
  curl_easy_cleanup(curl);
  return result;
}

void FakeHttpClient::set(std::string url, Response response) {
  std::lock_guard lock(mutex_);
  responses_[std::move(url)] = std::move(response);
}

std::vector<std::string> FakeHttpClient::requests() const { return requests_.calls(); }

DownloadResult FakeHttpClient::fetch(std::string_view url, const Sink& sink, DownloadProgress* progress) {
  Response r;
  bool known = false;
  requests_.record(std::string(url));
  {
    std::lock_guard lock(mutex_);
    if (auto it = responses_.find(url); it != responses_.end()) {
      r = it->second;
      known = true;
    }
  }
  DownloadResult result;
  if (!known || r.unreachable) {
    result.error = "Could not connect to the server";
    return result;
  }
  result.httpStatus = r.status;
  if (r.status < 200 || r.status > 299) {
    result.error = "The server answered with status " + std::to_string(r.status);
    return result;
  }
  if (progress) progress->progress(0, static_cast<long long>(r.body.size()));
  const std::size_t deliver = std::min(r.breakAfter, r.body.size());
  for (std::size_t at = 0; at < deliver;) {
    const std::size_t n = std::min<std::size_t>(1024, deliver - at);
    if (!sink(r.body.data() + at, n)) {
      result.error = "The downloaded data could not be written";
      return result;
    }
    at += n;
    result.bytes = static_cast<long long>(at);
    if (progress) progress->progress(result.bytes, static_cast<long long>(r.body.size()));
  }
  if (deliver < r.body.size()) {
    result.error = "The transfer was broken off";
    return result;
  }
  result.ok = true;
  return result;
}

HttpClient& httpClient() { return *g_client.get(); }

HttpClient* setHttpClient(HttpClient* client) { return g_client.set(client); }

DownloadResult downloadToFile(std::string_view url, const std::string& path, DownloadProgress* progress) {
  return downloadToFile(httpClient(), url, path, progress);
}

DownloadResult downloadToFile(HttpClient& client, std::string_view url, const std::string& path,
                              DownloadProgress* progress) {
  DownloadResult result;
  if (path.empty() || path.back() == '/') {
    result.error = "No file name was given for the download";
    return result;
  }
  std::string temp;
  int err = 0;
  const int fd = createTemporaryNextTo(path, temp, err);
  if (fd < 0) {
    result.error = "The file " + path + " could not be created: " + std::strerror(err);
    return result;
  }

  int writeErr = 0;
  const HttpClient::Sink sink = [&](const char* bytes, std::size_t size) {
    if (writeAll(fd, bytes, size)) return true;
    writeErr = errno;
    return false;
  };
  result = client.fetch(url, sink, progress);

  // The data must be on disk before it takes the target's name.
  if (result.ok && ::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) {
    writeErr = errno;
    result.ok = false;
  }
  if (::close(fd) != 0 && result.ok) {
    writeErr = errno;
    result.ok = false;
  }
  if (result.ok && std::rename(temp.c_str(), path.c_str()) != 0) {
    writeErr = errno;
    result.ok = false;
  }
  if (!result.ok) {
    ::unlink(temp.c_str());
    if (writeErr != 0)
      result.error = "The file " + path + " could not be written: " + std::strerror(writeErr);
  }
  return result;
}

}  // namespace data
