/*
 * Carries a button press from a message box screen to the process behind it. initMessge has to
 * supply that process first, otherwise the press ends without an answer.
 */
#include "Scene/Global/Resource/MessageBoxUI.h"

#include "Data/Pool/InternalDataPool.h"
#include "Engine/Actions/CallFunc.h"
#include "Kernel/Globals.h"
#include "Scene/Global/Resource/CP_MessageBox.h"
#include "Scene/Global/Resource/HubText.h"

namespace qv {

void MessageBoxUI::initMessge(CP_MessageBox* owner, const std::string& text)
{
    process = owner;
    processGuard = RegistryTargetGuard(owner);
    message = text;
}

void MessageBoxUI::onLayoutLoaded(gfx::Node*, const gfx::NodeLoader*)
{
    if (textLabel == nullptr) {
        return;
    }
    textLabel->setColor(gfx::Color3B::BLACK);
    // Outside a running game (the layout checks) the layout's own font stays.
    if (gIsStart) {
        textLabel->setFontName(InternalDataPool::getPointer()->getDefaultFontName());
    }
}

void MessageBoxUI::closeWith(void (CP_MessageBox::*answer)(), float seconds)
{
    playButtonSound();
    setTouchEnabled(false);
    if (card == nullptr) {
        answerProcess(answer);
        return;
    }
    // The captured reference keeps the screen alive until the slide has ended and the answer is
    // delivered.
    auto then = gfx::CallFunc::create([screen = gfx::RefPtr<MessageBoxUI>(this), answer] {
        screen->answerProcess(answer);
    });
    // x stays as it is, and y goes to twice the screen height: 960 for a height of 480.
    moveSprite(static_cast<int>(card->getPosition().x), gScreenHeight * 2, seconds, card.get(), then);
}

void MessageBoxUI::answerProcess(void (CP_MessageBox::*answer)())
{
    if (process == nullptr) {
        return;
    }
    // Copies: answering lets the process take itself off this screen.
    CP_MessageBox* asked = process;
    const RegistryTargetGuard guard = processGuard;
    // The guard skips the call when the process has died during the slide.
    guard.callIfAlive(nullptr, [asked, answer] { (asked->*answer)(); });
}

} // namespace qv
