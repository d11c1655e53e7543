/*
 * Finds out whether an address answers, without holding up the caller. Reach starts a thread that
 * runs Probe and finishes the shared request with its error text, empty on success. Destroying a
 * job asks its thread to stop and joins it, and the stop wakes Probe from its wait.
 */
#include "platform/desktop/CurlNetwork.h"

#include <curl/curl.h>

#include "platform/desktop/SharedLibrary.h"

namespace platform {
namespace {

/// What a probe uses of libcurl, loaded with the first request.
struct Curl {
    // Must stay the first member: the initialisers below look their functions up in it, in order
    // of declaration.
    SharedLibrary file{"libcurl.so.4"};
    decltype(&curl_easy_init) easyInit = file.Find<decltype(curl_easy_init)>("curl_easy_init");
    decltype(&curl_easy_cleanup) easyCleanup = file.Find<decltype(curl_easy_cleanup)>("curl_easy_cleanup");
    decltype(&curl_easy_setopt) setOption = file.Find<decltype(curl_easy_setopt)>("curl_easy_setopt");
    decltype(&curl_easy_strerror) describe = file.Find<decltype(curl_easy_strerror)>("curl_easy_strerror");
    decltype(&curl_multi_init) multiInit = file.Find<decltype(curl_multi_init)>("curl_multi_init");
    decltype(&curl_multi_cleanup) multiCleanup = file.Find<decltype(curl_multi_cleanup)>("curl_multi_cleanup");
    decltype(&curl_multi_add_handle) add = file.Find<decltype(curl_multi_add_handle)>("curl_multi_add_handle");
    decltype(&curl_multi_remove_handle) remove =
        file.Find<decltype(curl_multi_remove_handle)>("curl_multi_remove_handle");
    decltype(&curl_multi_perform) perform = file.Find<decltype(curl_multi_perform)>("curl_multi_perform");
    decltype(&curl_multi_poll) poll = file.Find<decltype(curl_multi_poll)>("curl_multi_poll");
    decltype(&curl_multi_wakeup) wakeup = file.Find<decltype(curl_multi_wakeup)>("curl_multi_wakeup");
    decltype(&curl_multi_info_read) infoRead = file.Find<decltype(curl_multi_info_read)>("curl_multi_info_read");
};

/// Loaded once, by the first request's thread; throws if it cannot be.
const Curl& Library() {
    // If loading throws, the static stays uninitialised and the next request tries again.
    static const Curl curl;
    return curl;
}

/// Asks for the headers at `url`. Returns what went wrong, or nothing.
std::string Probe(const std::string& url, std::chrono::milliseconds timeLimit, const std::stop_token& stop) {
    const Curl* loaded = nullptr;
    try {
        loaded = &Library();
    } catch (const std::runtime_error& failure) {
        return failure.what();
    }
    const Curl& curl = *loaded;
    const std::unique_ptr<CURL, void (*)(CURL*)> transfer(curl.easyInit(), curl.easyCleanup);
    const std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> driver(curl.multiInit(), curl.multiCleanup);
    if (!transfer || !driver) return "the request could not be made";
    curl.setOption(transfer.get(), CURLOPT_URL, url.c_str());
    curl.setOption(transfer.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    // No body is fetched. An HTTP error status such as 404 still counts as success, since the
    // server has answered.
    curl.setOption(transfer.get(), CURLOPT_NOBODY, 1L);
    // Keeps libcurl from using signals for timeouts, which would be unsafe with several threads.
    curl.setOption(transfer.get(), CURLOPT_NOSIGNAL, 1L);
    curl.setOption(transfer.get(), CURLOPT_QUICK_EXIT, 1L); // do not wait for a name lookup that hangs
    curl.setOption(transfer.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(timeLimit.count()));
    curl.add(driver.get(), transfer.get());

    // Cuts short a poll that could otherwise last a second. Declared after the driver, it is
    // unregistered before the driver is cleaned up.
    const std::stop_callback wake(stop, [&] { curl.wakeup(driver.get()); });
    int running = 1;
    while (!stop.stop_requested() && curl.perform(driver.get(), &running) == CURLM_OK && running > 0) {
        curl.poll(driver.get(), nullptr, 0, 1000, nullptr);
    }
    int unread = 0;
    const CURLMsg* message = curl.infoRead(driver.get(), &unread);
    // There is no message when a stop ends the loop before the transfer is done, so that is
    // reported as aborted.
    const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl.remove(driver.get(), transfer.get());
    return result == CURLE_OK ? "" : curl.describe(result);
}

} // namespace

std::shared_ptr<const engine::ServiceRequest> CurlNetwork::Reach(const std::string& url) {
    // Erasing a job joins its thread, which is brief here because a finished request has nothing
    // left to do.
    std::erase_if(jobs, [](const Job& job) { return job.request->IsDone(); });
    auto request = std::make_shared<engine::ServiceRequest>();
    // Holds copies of all it needs, so the thread never reads this object or the caller's string.
    const auto work = [request, url, limit = timeLimit](const std::stop_token& stop) {
        request->Finish(Probe(url, limit, stop));
    };
    jobs.push_back({request, std::jthread(work)});
    return request;
}

} // namespace platform
