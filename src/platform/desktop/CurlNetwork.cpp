#include "platform/desktop/CurlNetwork.h"

#include <curl/curl.h>

namespace platform {
namespace {

/// Asks for the headers at `url`. Returns what went wrong, or nothing.
std::string Probe(const std::string& url, std::chrono::milliseconds timeLimit, const std::stop_token& stop) {
    const std::unique_ptr<CURL, void (*)(CURL*)> transfer(curl_easy_init(), curl_easy_cleanup);
    const std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> driver(curl_multi_init(), curl_multi_cleanup);
    if (!transfer || !driver) return "the request could not be made";
    curl_easy_setopt(transfer.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(transfer.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(transfer.get(), CURLOPT_NOBODY, 1L);
    curl_easy_setopt(transfer.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(transfer.get(), CURLOPT_QUICK_EXIT, 1L); // do not wait for a name lookup that hangs
    curl_easy_setopt(transfer.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(timeLimit.count()));
    curl_multi_add_handle(driver.get(), transfer.get());

    const std::stop_callback wake(stop, [&driver] { curl_multi_wakeup(driver.get()); });
    int running = 1;
    while (!stop.stop_requested() && curl_multi_perform(driver.get(), &running) == CURLM_OK && running > 0) {
        curl_multi_poll(driver.get(), nullptr, 0, 1000, nullptr);
    }
    int unread = 0;
    const CURLMsg* message = curl_multi_info_read(driver.get(), &unread);
    const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(driver.get(), transfer.get());
    return result == CURLE_OK ? "" : curl_easy_strerror(result);
}

} // namespace

std::shared_ptr<const engine::ServiceRequest> CurlNetwork::Reach(const std::string& url) {
    std::erase_if(jobs, [](const Job& job) { return job.request->IsDone(); });
    auto request = std::make_shared<engine::ServiceRequest>();
    const auto work = [request, url, limit = timeLimit](const std::stop_token& stop) {
        request->Finish(Probe(url, limit, stop));
    };
    jobs.push_back({request, std::jthread(work)});
    return request;
}

} // namespace platform
