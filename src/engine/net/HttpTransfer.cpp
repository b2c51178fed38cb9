/*
 * Carries one request through curl: Prepare checks it and sets up the easy handle, static
 * callbacks gather headers and body into `response`, and Finish turns curl's code and the HTTP
 * status into a result. A request that can't start takes FailUnsent instead. curl keeps pointers
 * to this object and some of its members, so it must stay at one address and outlive the transfer.
 * OnHeader fills statusLine_, which RetryOnFreshConnection reads as a sign that the server
 * answered and Finish uses as error text.
 */
#include "engine/net/HttpTransfer.h"

#include <strings.h>

#include <algorithm>

#include "engine/net/UrlEncoding.h"

namespace engine::net_detail {
namespace {

bool HoldsLineBreak(const std::string& text) {
    // The length 3 is explicit because the literal holds a NUL, which would otherwise end it
    // early. NUL is refused too, since curl takes these texts as C strings and would cut them
    // there.
    return text.find_first_of(std::string("\r\n\0", 3)) != std::string::npos;
}

bool SameName(const std::string& a, const char* b) {
    return ::strcasecmp(a.c_str(), b) == 0;
}

bool HasHeader(const HttpPairs& headers, const char* name) {
    return std::any_of(headers.begin(), headers.end(),
                       [&](const auto& h) { return SameName(h.first, name); });
}

long Milliseconds(double seconds) {
    // A tiny positive time is raised to 1 ms: 0.0004 s truncates to 0, which curl would not take
    // as a short limit. 2.5 s gives 2500.
    return seconds > 0 ? std::max(1L, static_cast<long>(seconds * 1000.0)) : 0L;
}

std::string Trim(std::string text) {
    // curl passes header lines with their line ending, so " text/html\r\n" becomes "text/html".
    // Blank text comes back empty.
    size_t end = text.find_last_not_of(" \t\r\n");
    text.erase(end == std::string::npos ? 0 : end + 1);
    size_t start = text.find_first_not_of(" \t");
    return start == std::string::npos ? std::string() : text.substr(start);
}

const char* MethodName(HttpMethod method) {
    switch (method) {
        case HttpMethod::Get:
            return "GET";
        case HttpMethod::Post:
            return "POST";
        case HttpMethod::Put:
            return "PUT";
    }
    return "GET";
}

}  // namespace

HttpTransfer::HttpTransfer(HttpRequest r) : request(std::move(r)) {
    url_ = AppendQuery(request.url, request.query, request.queryEncoding);
}

HttpTransfer::~HttpTransfer() {
    // The easy handle still refers to the header list, so it is freed first. It must have left the
    // multi handle by now.
    if (easy) curl_easy_cleanup(easy);
    if (headerList_) curl_slist_free_all(headerList_);
}

std::string HttpTransfer::Describe() const {
    std::string address = request.url.substr(0, request.url.find_first_of("?#"));
    return std::string(MethodName(request.method)) + " " + address;
}

bool HttpTransfer::Prepare(const std::string& caFile) {
    // Checked before the handle exists: a line break would let a value start another header, and a
    // colon would end the name early.
    for (const auto& [name, value] : request.headers) {
        if (name.empty() || name.find(':') != std::string::npos || HoldsLineBreak(name) ||
            HoldsLineBreak(value)) {
            setupError = "Request not sent: a header name or value is malformed";
            return false;
        }
    }
    if (HoldsLineBreak(request.contentType)) {
        setupError = "Request not sent: the content type is malformed";
        return false;
    }
    easy = curl_easy_init();
    if (!easy) {
        setupError = "Request not sent: out of memory";
        return false;
    }

    curl_easy_setopt(easy, CURLOPT_URL, url_.c_str());
    // Poll reads this pointer back through CURLINFO_PRIVATE to find the transfer a message belongs
    // to.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer_);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // Loopback (the stand-in services) never goes through a proxy set in the environment.
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    // Verification stays on whatever the caller asks; the CA file adds to the system's store
    // (the system folder of certificates is still searched).
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    if (!caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, caFile.c_str());
    // Compressed replies are decoded; the body cap applies to the decoded size.
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(request.connectTimeout));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(request.totalTimeout));
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, request.followRedirects ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(std::max(0, request.maxRedirects)));
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(request.maxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpTransfer::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &HttpTransfer::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);

    bool sendsBody = request.method != HttpMethod::Get;
    bool rawBody = sendsBody && !request.body.empty();
    if (sendsBody) {
        // curl doesn't copy POSTFIELDS, so postData_ must stay unchanged until the transfer ends.
        // The explicit size lets a body contain NUL bytes.
        postData_ = rawBody ? request.body : FormEncode(request.form);
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(postData_.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, postData_.c_str());
        // PUT is a POST with its method name replaced, so both share the body set-up above.
        if (request.method == HttpMethod::Put) curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PUT");
    }

    for (const auto& [name, value] : request.headers) {
        // "Name;" is curl's way to send a header with an empty value.
        std::string line = value.empty() ? name + ";" : name + ": " + value;
        headerList_ = curl_slist_append(headerList_, line.c_str());
    }
    if (rawBody && !HasHeader(request.headers, "Content-Type"))
        headerList_ =
            curl_slist_append(headerList_, ("Content-Type: " + request.contentType).c_str());
    // No "Expect: 100-continue" round trip: the headers a server sees are the ones we set.
    if (!HasHeader(request.headers, "Expect"))
        headerList_ = curl_slist_append(headerList_, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headerList_);
    return true;
}

size_t HttpTransfer::OnBody(char* data, size_t size, size_t count, void* self) {
    auto& t = *static_cast<HttpTransfer*>(self);
    size_t bytes = size * count;
    // With a cap of 10 and 8 bytes held, 2 more fit but 3 are refused. The flag lets Finish tell
    // this from other write errors.
    if (t.response.body.size() + bytes > t.request.maxBodyBytes) {
        t.bodyTooLarge_ = true;
        return 0;  // curl stops the transfer
    }
    t.response.body.append(data, bytes);
    return bytes;
}

size_t HttpTransfer::OnHeader(char* data, size_t size, size_t count, void* self) {
    auto& t = *static_cast<HttpTransfer*>(self);
    size_t bytes = size * count;
    std::string line(data, bytes);
    if (line.rfind("HTTP/", 0) == 0) {
        // A new reply (after a redirect or an interim 1xx): only the last one's headers count.
        t.statusLine_ = Trim(line);
        t.response.headers.clear();
        return bytes;
    }
    // Splits at the first colon, so later ones stay in the value. The blank line ending the
    // headers has none and is skipped.
    size_t colon = line.find(':');
    if (colon != std::string::npos && colon > 0)
        t.response.headers.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    return bytes;
}

bool HttpTransfer::RetryOnFreshConnection(CURLcode code) {
    // Allows one retry, and only when sending failed before any status line arrived.
    if (code != CURLE_SEND_ERROR || retriedFresh_ || !statusLine_.empty()) return false;
    retriedFresh_ = true;
    errorBuffer_[0] = '\0';
    response.headers.clear();
    response.body.clear();
    curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L);
    return true;
}

void HttpTransfer::Finish(CURLcode code) {
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    response.statusCode = status;
    // Tested first, because a chunk refused by OnBody arrives here as CURLE_WRITE_ERROR and would
    // otherwise get curl's generic text.
    if (bodyTooLarge_ || code == CURLE_FILESIZE_EXCEEDED) {
        response.result = HttpResult::DataProcessingError;
        response.error =
            "Reply body is larger than " + std::to_string(request.maxBodyBytes) + " bytes";
        response.body.clear();
        return;
    }
    if (code == CURLE_OK) {
        // A completed exchange can still fail: 204 is Success, while 404 is HttpError with its
        // body kept. So is a 302 when redirects aren't followed.
        if (status >= 200 && status < 300) {
            response.result = HttpResult::Success;
        } else {
            response.result = HttpResult::HttpError;
            response.error =
                statusLine_.empty() ? "HTTP status " + std::to_string(status) : statusLine_;
        }
        return;
    }
    // The buffer may be empty for some errors; the standard text for the code is used then.
    std::string reason = errorBuffer_[0] ? std::string(errorBuffer_) : curl_easy_strerror(code);
    response.error = Trim(reason);
    response.body.clear();
    response.result = code == CURLE_BAD_CONTENT_ENCODING || code == CURLE_WRITE_ERROR
                          ? HttpResult::DataProcessingError
                          : HttpResult::ConnectionError;
}

void HttpTransfer::FailUnsent() {
    // setupError must be set beforehand, as it becomes the message the callback sees; statusCode
    // stays 0.
    response.result = HttpResult::DataProcessingError;
    response.error = setupError;
}

}  // namespace engine::net_detail
