#include "platform/desktop/LogFile.h"

#include <set>

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

namespace platform {
namespace {

using engine::Log::Level;

/// With a folder that cannot be written the logger has no file, and with a full disk it loses lines without a word. The
/// store tells the player about either.
std::shared_ptr<spdlog::logger> OpenLogger(const std::string& folder) {
    constexpr std::size_t largestFile = std::size_t{1} << 20;
    auto logger = std::make_shared<spdlog::logger>("quillo");
    logger->set_error_handler([](const std::string&) {});
    try {
        logger->sinks().push_back(
            std::make_shared<spdlog::sinks::rotating_file_sink_mt>(folder + "/quillo.log", largestFile, 1));
    } catch (const spdlog::spdlog_ex&) {
        return logger;
    }
    logger->set_pattern("%Y-%m-%d %T.%e %l: %v");
    logger->flush_on(spdlog::level::info);
    return logger;
}

spdlog::level::level_enum Translate(Level level) {
    if (level == Level::Error) return spdlog::level::err;
    return level == Level::Warning ? spdlog::level::warn : spdlog::level::info;
}

} // namespace

LogFile::LogFile(const std::string& folder)
    : previous(engine::Log::SetSink(
          [logger = OpenLogger(folder), shown = std::set<std::string>()](Level level, std::string_view line) mutable {
              logger->log(Translate(level), line);
              if (level == Level::Error && shown.emplace(line).second) fmt::print(stderr, "quillo: {}\n", line);
          })) {}

LogFile::~LogFile() {
    engine::Log::SetSink(std::move(previous));
}

} // namespace platform
