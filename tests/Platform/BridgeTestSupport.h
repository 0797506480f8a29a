/*
 * Runs the store, game centre and Facebook bridges against fake hosts, with delegates that write
 * each result down as a line of text. A test sends a request through a bridge, steps the director,
 * then compares the collected lines. The fixture's three delegates share one log, so lines from
 * different bridges stand there in order of arrival. The bridges and the director are shared
 * instances, which is why TearDown purges them after each test.
 */
#pragma once

#include "Engine/Director/Director.h"
#include "Engine/Director/Services.h"
#include "Host/Headless/FakeDevice.h"
#include "Host/Headless/FakeFacebookHost.h"
#include "Host/Headless/FakeGameCenterHost.h"
#include "Host/Headless/FakeStoreHost.h"
#include "Platform/Tz_Facebook.h"
#include "Platform/Tz_FacebookDelegate.h"
#include "Platform/Tz_GameCenter.h"
#include "Platform/Tz_GameCenterDelegate.h"
#include "Platform/Tz_Store.h"
#include "Platform/Tz_StoreDelegate.h"
#include "Platform/Tz_Utils.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace qv::test {

// Every result a delegate was given, as text, and the threads it was called on.
struct ResultLog {
    std::vector<std::string> results;
    std::vector<std::thread::id> threads;

    // Both vectors grow together, so results[i] and threads[i] describe the same call. The thread
    // id is read inside the delegate's call, so it names the thread the result was delivered on.
    void add(std::string result)
    {
        results.push_back(std::move(result));
        threads.push_back(std::this_thread::get_id());
    }
};

// Joins the outcome and the four arguments with single spaces, so one string comparison checks
// them all and their order: app, shop.gold1, note and tx-1 passed to resultOk give "ok app
// shop.gold1 note tx-1".
class RecordingStoreDelegate : public Tz_StoreDelegate {
public:
    explicit RecordingStoreDelegate(ResultLog& log) : log(log) {}

    void resultOk(const std::string& aid, const std::string& pid, const std::string& c, const std::string& text) override
    {
        log.add("ok " + aid + " " + pid + " " + c + " " + text);
    }
    void resultFailed(const std::string& aid, const std::string& pid, const std::string& c,
                      const std::string& text) override
    {
        log.add("failed " + aid + " " + pid + " " + c + " " + text);
    }

private:
    ResultLog& log;
};

class RecordingGameCenterDelegate : public Tz_GameCenterDelegate {
public:
    explicit RecordingGameCenterDelegate(ResultLog& log) : log(log) {}

    void resultConnectionOk(eTz_GameCenter_Type t, const std::string& s) override { add("connection ok", t, s); }
    void resultConnectionFailed(eTz_GameCenter_Type t, const std::string& s) override { add("connection failed", t, s); }
    void resultDisConnectionOk(eTz_GameCenter_Type t, const std::string& s) override { add("disconnection ok", t, s); }
    void resultDisConnectionFailed(eTz_GameCenter_Type t, const std::string& s) override { add("disconnection failed", t, s); }
    void resultRankingListOk(eTz_GameCenter_Type t, const std::string& s) override { add("ranking ok", t, s); }
    void resultRankingListFailed(eTz_GameCenter_Type t, const std::string& s) override { add("ranking failed", t, s); }
    void resultGameMessageOk(eTz_GameCenter_Type t, const std::string& s) override { add("message ok", t, s); }
    void resultGameMessageFailed(eTz_GameCenter_Type t, const std::string& s) override { add("message failed", t, s); }
    void resultInviteOk(eTz_GameCenter_Type t, const std::string& s) override { add("invite ok", t, s); }
    void resultInviteFailed(eTz_GameCenter_Type t, const std::string& s) override { add("invite failed", t, s); }
    void resultUserInfoOk(eTz_GameCenter_Type t, const std::string& s) override { add("user ok", t, s); }
    void resultUserInfoFailed(eTz_GameCenter_Type t, const std::string& s) override { add("user failed", t, s); }
    void resultRunningOk(eTz_GameCenter_Type t, const std::string& s) override { add("running ok", t, s); }
    void resultRunningFailed(eTz_GameCenter_Type t, const std::string& s) override { add("running failed", t, s); }

private:
    void add(const char* what, eTz_GameCenter_Type type, const std::string& text)
    {
        // The type is logged as its number: value 1 and the text abc under "connection ok" give
        // "connection ok 1 abc".
        log.add(std::string(what) + " " + std::to_string(type) + " " + text);
    }

    ResultLog& log;
};

class RecordingFacebookDelegate : public Tz_FacebookDelegate {
public:
    explicit RecordingFacebookDelegate(ResultLog& log) : log(log) {}

    void resultConnectionOk(const std::string& text) override { log.add("connection ok " + text); }
    void resultConnectionFailed(const std::string& text) override { log.add("connection failed " + text); }
    void resultFeedOk(const std::string& text) override { log.add("feed ok " + text); }
    void resultFeedFailed(const std::string& text) override { log.add("feed failed " + text); }

private:
    ResultLog& log;
};

// The bridges with the headless fakes installed as their hosts and recording delegates, over a
// fresh director whose frames the test steps; bridges and director end with the test.
class BridgeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        director = gfx::Director::getInstance();
        Tz_Store::shared()->setHost(&store);
        Tz_Store::shared()->setDelegate(&storeDelegate);
        Tz_GameCenter::shared()->setHost(&gameCenter);
        Tz_GameCenter::shared()->setDelegate(&gameCenterDelegate);
        Tz_Facebook::shared()->setHost(&facebook);
        Tz_Facebook::shared()->setDelegate(&facebookDelegate);
    }
    // googletest calls this before it destroys the fixture. The bridges were given plain addresses
    // of fixture members, and those still exist while the bridges are purged. The director pointer
    // is stale after the last call.
    void TearDown() override
    {
        Tz_Store::purge();
        Tz_GameCenter::purge();
        Tz_Facebook::purge();
        Tz_Utils::purge();
        gfx::Director::destroyInstance();
    }

    // Each frame is a fixed 1/60 second, so step(3) advances the director by 0.05 seconds whatever
    // the real time. A count of zero or less runs no frame.
    void step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i) {
            director->mainLoop(1.0f / 60);
        }
    }
    // Gives the engine a device that records the web pages it is asked to open.
    FakeDevice* installFakeDevice()
    {
        auto services = std::make_unique<gfx::Services>();
        auto device = std::make_unique<FakeDevice>();
        // Taken before the move, which leaves device empty. The caller gets a non-owning pointer,
        // since the device goes to the services object handed to the director.
        FakeDevice* installed = device.get();
        services->device = std::move(device);
        director->setServices(std::move(services));
        return installed;
    }
    // The results delivered since the last call.
    std::vector<std::string> takeResults()
    {
        std::vector<std::string> results;
        // The swap leaves the log empty, so a second call straight after returns nothing. Thread
        // ids are dropped too: a test that needs log.threads has to read it before calling this.
        results.swap(log.results);
        log.threads.clear();
        return results;
    }

    gfx::Director* director = nullptr;
    FakeStoreHost store;
    FakeGameCenterHost gameCenter;
    FakeFacebookHost facebook;
    // Declared ahead of the delegates that refer to it, so it is built before them and destroyed
    // after them.
    ResultLog log;
    RecordingStoreDelegate storeDelegate{log};
    RecordingGameCenterDelegate gameCenterDelegate{log};
    RecordingFacebookDelegate facebookDelegate{log};
};

} // namespace qv::test
