#pragma once

#include "Host/Headless/AnswerQueue.h"
#include "Host/Headless/RequestLog.h"

#include "Engine/Director/Device.h"

#include <string>

namespace qv {

// A scriptable device for tests and headless runs: a chosen language, and web pages recorded
// instead of opened; each opening succeeds unless a failure has been queued for it.
class FakeDevice : public gfx::Device {
public:
    explicit FakeDevice(gfx::Language language = gfx::Language::English) : language(language) {}

    gfx::Language getLanguage() const override { return language; }
    bool openUrl(const std::string& url) override;

    // The next opening answers `opened`.
    void queueOpenAnswer(bool opened) { openAnswers.queue(opened); }
    std::vector<std::string> openedUrls() const { return urlLog.all(); }

private:
    gfx::Language language;
    AnswerQueue<bool> openAnswers;
    RequestLog<std::string> urlLog;
};

} // namespace qv
