/*
 * Runs a browsing and purchase screen whose data arrives by messages. Once the layout is loaded it
 * asks for the characters and the money, then for a picture per character, and the answer with the
 * pictures fills the panel and makes the screen visible. From there selectCharacter redraws the
 * panel from the shared character records, both for the arrows and after a purchase. A purchase is
 * a chain from the yes/no box through the table's answer and the shatter to the tint, each step
 * starting the next; from the request on, `unlocking` keeps touches off until the chain ends or
 * the table refuses.
 */
#include "Scene/CharacterSelect/Resource/CharacterSelectUI.h"

#include "Data/Records/AvataDataInfoCopy.h"
#include "Data/Pool/DataTextFormat.h"
#include "Data/Pool/GameDataObserve.h"
#include "Data/Pool/InternalDataPool.h"
#include "Data/Messages/SI_CharacterBuyInfo.h"
#include "Data/Messages/SI_CharacterSelect.h"
#include "Data/Messages/SI_CharacterUIInfo.h"
#include "Data/Pool/TableRequest.h"
#include "Engine/Actions/CallFunc.h"
#include "Engine/Actions/MoveTo.h"
#include "Engine/Actions/RepeatForever.h"
#include "Engine/Actions/RotateTo.h"
#include "Engine/Actions/ScaleTo.h"
#include "Engine/Actions/Sequence.h"
#include "Engine/Actions/TintTo.h"
#include "Kernel/Globals.h"
#include "Kernel/MessageCast.h"
#include "Kernel/SubjectInfoPool.h"
#include "Resource/Entity/Loading/ResourcePool.h"
#include "Resource/Entity/Messages/SI_NormalEntityLoaderContain.h"
#include "Scene/CharacterSelect/Resource/CharacterSelectUILoader.h"
#include "Scene/Global/Resource/CP_MessageBoxAlter.h"
#include "Scene/Global/Resource/CP_MessageBoxConfirm.h"
#include "Scene/Global/Resource/ArrowButton.h"
#include "Scene/Global/Resource/CharacterPicture.h"
#include "Scene/Global/Resource/HubText.h"
#include "Scene/SI_SceneLoader.h"
#include "Scene/eGameScene_TransType.h"
#include "Scene/eGameScene_Type.h"

#include <cmath>
#include <numbers>

namespace qv {

namespace {

constexpr const char* kPriceText = "MSG_1";
constexpr const char* kBuyText = "MSG_5";
constexpr const char* kNoGoldText = "MSG_6";
constexpr const char* kNoHeartText = "MSG_18";
// Both answers call back, so reciverBuyCharacterMSGBox also runs for a No and has to look at the
// answer.
constexpr int kAlertBehaviour = CP_MessageBox::kYesCallback | CP_MessageBox::kNoCallback;
constexpr int kPictureZOrder = 50;
// Higher than kPictureZOrder, so that among children of one parent the padlock and the shards are
// drawn over the character and not behind it.
constexpr int kOverPictureZOrder = 100;
constexpr int kBackDelayFrames = 2;
constexpr float kBreathSeconds = 0.5f;
constexpr float kShatterSeconds = 1.0f;
constexpr float kTintSeconds = 1.0f;
constexpr gfx::Color3B kWhite{255, 255, 255};
constexpr gfx::Color3B kBlack{0, 0, 0};

// The index of a name here is the index in `pieces`, and unLockPlay derives a shard's direction
// from it, so the order decides which shard flies where.
const std::array<const char*, CharacterSelectUI::kShardCount> kPieceMembers = {
    "piece1:", "piece2:", "piece3:", "piece4:", "piece5:", "piece6:", "piece7:"};

// The vector (0, -1) turned by `degrees`.
gfx::Point downTurnedBy(float degrees)
{
    // 0 degrees gives (0, -1), 90 gives (1, 0) and -90 gives (-1, 0), so with y pointing up a
    // positive angle turns counter-clockwise.
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    return {std::sin(radians), -std::cos(radians)};
}

// A draw of the game's random sequence, as a non-negative number below `range`.
int drawBelow(int range)
{
    // A range of zero or less gives 0 without drawing, which leaves the random sequence where it
    // was.
    return range > 0 ? static_cast<int>(InternalDataPool::drawRandom() % range) : 0;
}

} // namespace

CharacterSelectUI* CharacterSelectUI::create()
{
    auto* screen = new CharacterSelectUI();
    screen->autorelease();
    return screen;
}

BuilderUIEntity* CharacterSelectUI::createUI(UIEntityObserve*, SI_BuilderUIEntityLoader*)
{
    return createScreenEntity<CharacterSelectUILoader>(kScreenID, "CharacterSelectUI", kLayout);
}

// Names are matched as strings against those in the layout, so a name has to change in both places
// at once. A node the layout lacks leaves its member null, which is why the other methods test
// members before using them.
bool CharacterSelectUI::onAssignMember(gfx::Ref* target, const std::string& name, gfx::Node* node)
{
    // The money view owns its own set of names and gets the first look; the names below are tried
    // only when it does not claim this one.
    if (target == this && money.isMember(name)) {
        return money.assignMember(name, node);
    }
    GFX_LAYOUT_MEMBER(target, name, node, "nametext:", nameText);
    GFX_LAYOUT_MEMBER(target, name, node, "leveltext:", levelText);
    GFX_LAYOUT_MEMBER(target, name, node, "pysicalattack:", physicalAttack);
    GFX_LAYOUT_MEMBER(target, name, node, "pysicalattackneed:", physicalAttackNeed);
    GFX_LAYOUT_MEMBER(target, name, node, "magicattack:", magicAttack);
    GFX_LAYOUT_MEMBER(target, name, node, "magicattackneed:", magicAttackNeed);
    GFX_LAYOUT_MEMBER(target, name, node, "defence:", defence);
    GFX_LAYOUT_MEMBER(target, name, node, "defenceneed:", defenceNeed);
    GFX_LAYOUT_MEMBER(target, name, node, "attacktext:", attackText);
    GFX_LAYOUT_MEMBER(target, name, node, "needtext:", needText);
    GFX_LAYOUT_MEMBER(target, name, node, "unlocktext:", unlockText);
    GFX_LAYOUT_MEMBER(target, name, node, "criticalhit:", criticalHit);
    GFX_LAYOUT_MEMBER(target, name, node, "left:", left);
    GFX_LAYOUT_MEMBER(target, name, node, "right:", right);
    GFX_LAYOUT_MEMBER(target, name, node, "back:", back);
    GFX_LAYOUT_MEMBER(target, name, node, "next:", next);
    GFX_LAYOUT_MEMBER(target, name, node, "unlock:", unlock);
    GFX_LAYOUT_MEMBER(target, name, node, "unlockview:", unlockView);
    GFX_LAYOUT_MEMBER(target, name, node, "bg:", bg);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        GFX_LAYOUT_MEMBER(target, name, node, kPieceMembers[i], pieces[i]);
    }
    GFX_LAYOUT_MEMBER(target, name, node, "vseffect:", vsEffect);
    GFX_LAYOUT_MEMBER(target, name, node, "effect2:", effect2);
    return false;
}

gfx::LayoutHandler CharacterSelectUI::onResolveMenuSelector(gfx::Ref* target, const std::string& name)
{
    GFX_LAYOUT_SELECTOR(target, name, "pressedLeft:", &CharacterSelectUI::pressedLeft);
    GFX_LAYOUT_SELECTOR(target, name, "pressedRight:", &CharacterSelectUI::pressedRight);
    GFX_LAYOUT_SELECTOR(target, name, "pressedBack:", &CharacterSelectUI::pressedBack);
    GFX_LAYOUT_SELECTOR(target, name, "pressedNext:", &CharacterSelectUI::pressedNext);
    // The layout's name has a lower-case "l" where the method has a capital one; the string is
    // what gets matched.
    GFX_LAYOUT_SELECTOR(target, name, "pressedUnlock:", &CharacterSelectUI::pressedUnLock);
    return nullptr;
}

gfx::LayoutHandler CharacterSelectUI::onResolveControlSelector(gfx::Ref* target, const std::string& name)
{
    GFX_LAYOUT_SELECTOR(target, name, "pressedGold:", &CharacterSelectUI::pressedGold);
    GFX_LAYOUT_SELECTOR(target, name, "pressedCube:", &CharacterSelectUI::pressedCube);
    GFX_LAYOUT_SELECTOR(target, name, "pressedHeart:", &CharacterSelectUI::pressedHeart);
    return nullptr;
}

void CharacterSelectUI::onLayoutLoaded(gfx::Node*, const gfx::NodeLoader*)
{
    // Stays hidden until resoruceReciver has the pictures, so that no half-filled panel is seen.
    setVisible(false);
    auto* question = new SI_CharacterUIInfo(getRegisterID());
    // One question goes to both tables, so infoReicver finds the characters and the balance in the
    // same answer.
    requestTableData(this, question, {eInternalData_GameInfomation, eInternalData_CharacterInfo},
                     &CharacterSelectUI::infoReicver);
    if (unlockView != nullptr) {
        unlockView->setZOrder(kOverPictureZOrder);
    }
    money.clear();
}

void CharacterSelectUI::onEnter()
{
    GfxBuilderUI::onEnter();
    pointOtherWay(right.get());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i] != nullptr) {
            pieces[i]->setVisible(false);
            pieces[i]->setZOrder(kOverPictureZOrder);
            // unLockPlay moves the shards by an offset from where they stand, so it needs these
            // positions to put them back before each shatter.
            pieceStarts[i] = pieces[i]->getPosition();
        }
    }
    for (gfx::Node* effect : {static_cast<gfx::Node*>(vsEffect.get()), static_cast<gfx::Node*>(effect2.get())}) {
        if (effect != nullptr) {
            effect->setVisible(false);
        }
    }
    if (unlockView != nullptr) {
        unlockViewStart = unlockView->getPosition();
    }
}

// Second step of loading: keeps the table's character list by pointer and asks for the standing
// pictures in one batch. With no characters the batch is simply empty.
void CharacterSelectUI::infoReicver(void*, void* message)
{
    const auto* answer = messageCast<SI_CharacterUIInfo>(message);
    characters = answer->characters;
    money.setMoney(answer->cubes, answer->gold);
    auto* batch = new SI_NormalEntityLoaderContain(getRegisterID());
    for (int i = 0; i < characterCount(); ++i) {
        batch->addEntityInfo(standingPictureSource(*characters->getData(i)));
    }
    postRequest(ResourcePool::getPointer(), this, batch, {ResourcePool::kNomalEntityObserve},
                &CharacterSelectUI::resoruceReciver);
}

// Last step of loading: takes the pictures over, then shows the first character. A picture that
// failed to load is left out, and selectCharacter copes with its absence by showing the numbers
// alone.
void CharacterSelectUI::resoruceReciver(void*, void* message)
{
    auto* batch = messageCast<SI_NormalEntityLoaderContain>(message);
    for (int key = 0; key < batch->getSourceCount(); ++key) {
        Entity* picture = batch->getResult(key);
        // A second picture of the same name is skipped and stays with the batch, so each name
        // keeps its first picture and no duplicate is left hidden on the panel.
        if (picture == nullptr || pictures.contains(picture->getEntityName())) {
            continue;
        }
        // Takes the picture out of the batch; the reference in `pictures` then keeps it alive,
        // which the plain pointer `shownPicture` depends on.
        gfx::RefPtr<Entity> kept(batch->takeResult(key));
        kept->setPosition(gfx::Point(kStandX, kStandY));
        kept->setVisible(false);
        if (bg != nullptr) {
            bg->addChild(kept.get(), kPictureZOrder);
        }
        // The key is the entity's own name, while selectCharacter looks up by the character's
        // name, so the two have to agree for a picture to be found.
        pictures.emplace(kept->getEntityName(), kept);
    }
    cubeText();
    selectCharacter(0);
    // Comes last, after the labels and the first picture are in place.
    setVisible(true);
}

int CharacterSelectUI::characterCount() const
{
    return characters != nullptr ? static_cast<int>(characters->size()) : 0;
}

Entity* CharacterSelectUI::getPicture(const std::string& name) const
{
    const auto found = pictures.find(name);
    return found != pictures.end() ? found->second.get() : nullptr;
}

void CharacterSelectUI::setLabel(gfx::LabelBMFont* label, const std::string& text)
{
    if (label != nullptr) {
        label->setString(text);
    }
}

void CharacterSelectUI::cubeText()
{
    money.shopView();
}

// Redraws the whole panel for one character and is safe to repeat for the current one, which
// unLockFinish uses to turn a locked panel into a bought one. With no characters it returns early
// and `selected` stays null.
void CharacterSelectUI::selectCharacter(int position)
{
    const int count = characterCount();
    if (count == 0) {
        return;
    }
    // With five characters, left from 0 asks for -1 and gets 4, and right from 4 asks for 5 and
    // gets 0. This is no modulo: 7 would also give 0.
    if (position < 0) {
        position = count - 1;
    } else if (position >= count) {
        position = 0;
    }
    selectedPosition = position;
    selected = characters->getData(position);
    // Levelling works on a copy, because `selected` points into the table's shared records. The
    // numbers below come from the copy, while the price and `bought` come from the record.
    AvataDataInfoCopy shown(*selected);
    shown.levelUp(kShownLevel);

    // The padlock, its text and the unlock button are shown exactly when the next button is not,
    // so a locked character offers a purchase and a bought one a battle.
    const bool bought = selected->bought;
    for (gfx::Node* locked : {static_cast<gfx::Node*>(unlockView.get()), static_cast<gfx::Node*>(unlockText.get()),
                              static_cast<gfx::Node*>(unlock.get())}) {
        if (locked != nullptr) {
            locked->setVisible(!bought);
        }
    }
    if (next != nullptr) {
        next->setVisible(bought);
    }
    if (!bought) {
        setLabel(unlockText.get(), formatDataText(InternalDataPool::localizedText(kPriceText), {selected->buyMoney}));
    }
    setLabel(nameText.get(), shown.name);
    setLabel(criticalHit.get(), shown.skillName);
    setLabel(levelText.get(), std::to_string(shown.level));
    setLabel(physicalAttack.get(), std::to_string(shown.demage.physical));
    setLabel(physicalAttackNeed.get(), "x" + std::to_string(shown.needsSlot.physical));
    setLabel(magicAttack.get(), std::to_string(shown.demage.magic));
    setLabel(magicAttackNeed.get(), "x" + std::to_string(shown.needsSlot.magic));
    setLabel(defence.get(), "-");
    setLabel(defenceNeed.get(), "x" + std::to_string(shown.needsSlot.defence));
    setLabel(attackText.get(), std::to_string(shown.demage.skill));
    setLabel(needText.get(), "x" + std::to_string(shown.needsSlot.skill));

    // The old picture may be halfway through a breath, so stopping its actions is not enough:
    // without the scale reset it would come back slightly squashed. This also stops a second idle
    // loop from piling up when the same character is selected again.
    if (shownPicture != nullptr) {
        shownPicture->setVisible(false);
        shownPicture->stopAllActions();
        shownPicture->setScale(1.0f);
    }
    shownPicture = getPicture(selected->name);
    // The labels are already set by now, so a character without a picture still shows its numbers.
    if (shownPicture == nullptr) {
        return;
    }
    // The colour is set on every selection, since the picture may still carry the other one from
    // before a purchase. A silhouette gets no idle motion.
    if (bought) {
        shownPicture->setColor(kWhite);
        idlePlay(shownPicture);
    } else {
        shownPicture->setColor(kBlack);
    }
    shownPicture->setVisible(true);
}

// One breath takes 0.5 + 0.5 = 1 second, with the height going from 1.0 to 0.95 and back. It ends
// at the scale it began with, so the loop has no jump.
void CharacterSelectUI::idlePlay(gfx::Node* picture)
{
    picture->runAction(gfx::RepeatForever::create(gfx::Sequence::create(
        {gfx::ScaleTo::create(kBreathSeconds, 1.0f, 0.95f), gfx::ScaleTo::create(kBreathSeconds, 1.0f, 1.0f)})));
}

void CharacterSelectUI::subjectDispatch(SubjectInfo* info)
{
    money.takeMoney(*info);
}

void CharacterSelectUI::setTouchEnabled(bool enabled)
{
    // Masked before it is passed on, so the screen, the money plates and the menus all get the
    // same value. Code that ends a purchase therefore has to clear `unlocking` before it asks for
    // touches.
    enabled = enabled && !unlocking;
    GfxBuilderUI::setTouchEnabled(enabled);
    money.setTouchEnabled(enabled);
    for (gfx::MenuItemImage* item : {back.get(), unlock.get(), next.get(), left.get(), right.get()}) {
        setMenuTouchEnabled(item, enabled);
    }
}

void CharacterSelectUI::offer(const char* key, void (CharacterSelectUI::*reciver)(void*, void*))
{
    CP_MessageBox::showBox<CP_MessageBoxConfirm>(InternalDataPool::localizedText(key), CP_MessageBox::kConfirmCallback,
                                                 this, reciver);
}

void CharacterSelectUI::reciverCoinUI(void*, void*)
{
    MoneyView::openCoinShop(getRegisterID());
}

void CharacterSelectUI::reciverHeartUI(void*, void*)
{
    money.openHeartScreen(getRegisterID());
}

void CharacterSelectUI::pressedLeft(gfx::Ref*)
{
    playButtonSound();
    selectCharacter(selectedPosition - 1);
}

void CharacterSelectUI::pressedRight(gfx::Ref*)
{
    playButtonSound();
    selectCharacter(selectedPosition + 1);
}

void CharacterSelectUI::pressedUnLock(gfx::Ref*)
{
    playButtonSound();
    if (selected == nullptr || selected->bought) {
        return;
    }
    // Gold equal to the price is enough: at a price of 500, 500 opens the yes/no box and 499
    // offers the shop. This check only picks the box; the character table still decides, and its
    // refusal is handled in reciverBuyCharacter.
    if (money.getGold() < selected->buyMoney) {
        offer(kNoGoldText, &CharacterSelectUI::reciverCoinUI);
        return;
    }
    CP_MessageBox::showBox<CP_MessageBoxAlter>(
        formatDataText(InternalDataPool::localizedText(kBuyText), {selected->buyMoney}), kAlertBehaviour, this,
        &CharacterSelectUI::reciverBuyCharacterMSGBox);
}

void CharacterSelectUI::reciverBuyCharacterMSGBox(void*, void* message)
{
    if (static_cast<CP_MessageBox*>(message)->answer == CP_MessageBox::kAnswerYes) {
        sendBuyCharacter();
    }
}

// Needs a selected character, which pressedUnLock has checked before opening the box. The name
// identifies the purchase; no price is sent along.
void CharacterSelectUI::sendBuyCharacter()
{
    // The character table charges the price it knows from the gold the player record holds; the
    // screen only learns the outcome.
    auto* buy = new SI_CharacterBuyInfo(getRegisterID());
    buy->name = selected->name;
    setTouchEnabled(false);
    // Set before the request goes out, because the answer is what leads to clearing it; set
    // afterwards, it could outlive an early answer and keep the screen locked.
    unlocking = true;
    requestTableData(this, buy, {eInternalData_CharacterInfo, eInternalData_GameInfomation},
                     &CharacterSelectUI::reciverBuyCharacter);
}

void CharacterSelectUI::reciverBuyCharacter(void*, void* message)
{
    const auto* answer = messageCast<SI_CharacterBuyInfo>(message);
    // A negative goldAfter carries no balance, so the old one stays. A balance that did come is
    // taken even on a refusal, so the next price check uses the newer figure.
    if (answer->goldAfter >= 0) {
        money.setMoney(money.getCubes(), answer->goldAfter);
    }
    if (!answer->success) {
        // Has to be cleared before setTouchEnabled(true) below, which would otherwise turn the
        // request into false.
        unlocking = false;
        cubeText();
        setTouchEnabled(true);
        offer(kNoGoldText, &CharacterSelectUI::reciverCoinUI);
        return;
    }
    unLockPlay();
}

// Hides the padlock and sends the shards outwards, each moving, spinning and growing at once over
// the same second. The last shard carries the callback that starts the tint, so the tint begins
// once, when the flight is over.
void CharacterSelectUI::unLockPlay()
{
    setTouchEnabled(false);
    if (unlockView != nullptr) {
        unlockView->setPosition(unlockViewStart);
        unlockView->stopAllActions();
        unlockView->setVisible(false);
    }
    if (vsEffect != nullptr) {
        vsEffect->stopAllActions();
        vsEffect->setVisible(false);
    }
    // At least 1, so that drawBelow(height) always takes a number from the sequence and the shards
    // always have some distance to fly.
    const int height = std::max(gScreenHeight, 1);
    for (int i = 0; i < kShardCount; ++i) {
        gfx::Sprite* piece = pieces[static_cast<std::size_t>(i)].get();
        // Every shard draws its five numbers in order, whether or not the layout has it.
        const int r1 = drawBelow(10);
        const int r2 = drawBelow(10);
        const int r3 = drawBelow(height);
        const int r4 = drawBelow(3);
        const int r5 = drawBelow(5);
        if (piece == nullptr) {
            continue;
        }
        // Back to the remembered place and size, since an earlier shatter leaves the shards far
        // out and enlarged.
        piece->stopAllActions();
        piece->setPosition(pieceStarts[static_cast<std::size_t>(i)]);
        piece->setScale(1.0f);
        piece->setVisible(true);
        // Shards are 45 degrees apart and stray by r2 - r1, at most 9 degrees either way, so their
        // paths do not cross. Shard 2 with r1 = 3 and r2 = 7 gets -90 - 3 + 7 = -86 degrees,
        // almost straight left.
        const gfx::Point direction = downTurnedBy(-45.0f * static_cast<float>(i) - static_cast<float>(r1) +
                                                  static_cast<float>(r2));
        // At a height of 800 the distance lies between 1200 and 1999, more than a full screen
        // height.
        const float distance = 1.5f * static_cast<float>(height) + static_cast<float>(r3);
        gfx::FiniteTimeAction* move =
            gfx::MoveBy::create(kShatterSeconds, gfx::Point(direction.x * distance, direction.y * distance));
        if (i == kShardCount - 1) {
            move = gfx::Sequence::create({move, gfx::CallFunc::create(this, &CharacterSelectUI::unLockCharTintPlay)});
        }
        piece->runAction(move);
        // r5 is 0 to 4, which makes 3 to 7 whole turns; r4 below is 0 to 2, which makes a final
        // scale of 9 to 11.
        piece->runAction(gfx::RotateBy::create(kShatterSeconds, static_cast<float>((r5 + 3) * 360)));
        piece->runAction(gfx::ScaleTo::create(kShatterSeconds, static_cast<float>(r4 + 9)));
    }
    // Without the last shard nobody would run the callback and `unlocking` would stay set, so the
    // tint is started directly.
    if (pieces.back() == nullptr) {
        unLockCharTintPlay();
    }
}

void CharacterSelectUI::unLockCharTintPlay()
{
    setTouchEnabled(false);
    // With no picture to tint, the chain still has to reach unLockFinish, which gives the touches
    // back.
    if (shownPicture == nullptr) {
        unLockFinish();
        return;
    }
    shownPicture->runAction(gfx::Sequence::create(
        {gfx::TintTo::create(kTintSeconds, kWhite), gfx::CallFunc::create(this, &CharacterSelectUI::unLockFinish)}));
}

// Ends the purchase. Selecting the same position again reads `bought` afresh from the shared
// record, which swaps the padlock for the next button and starts the idle motion; the position
// cannot have moved, as the arrows were off.
void CharacterSelectUI::unLockFinish()
{
    if (shownPicture != nullptr) {
        shownPicture->stopAllActions();
    }
    selectCharacter(selectedPosition);
    cubeText();
    for (const gfx::RefPtr<gfx::Sprite>& piece : pieces) {
        if (piece != nullptr) {
            piece->setVisible(false);
        }
    }
    if (effect2 != nullptr) {
        effect2->setVisible(false);
    }
    // Cleared first, because setTouchEnabled ignores a true while it is set.
    unlocking = false;
    setTouchEnabled(true);
}

void CharacterSelectUI::pressedNext(gfx::Ref*)
{
    playButtonSound();
    // Turned off before either branch, so a second press cannot spend another heart or open a
    // second box.
    setTouchEnabled(false);
    if (money.getHeartCount() >= 1) {
        sendSelectCharacter();
    } else {
        offer(kNoHeartText, &CharacterSelectUI::reciverHeartUI);
    }
}

// Spends the heart and names the chosen character before asking for the stage, so both messages
// are posted ahead of the scene change. Needs `selected` to be set.
void CharacterSelectUI::sendSelectCharacter()
{
    InternalDataPool::sendTableCode(eInternalData_GameInfomation, kCodeHeartSpend, getRegisterID());
    auto* choice = new SI_CharacterSelect(getRegisterID());
    choice->name = selected->name;
    // Addresses the choice to the character table alone; no receiver is given, so the screen does
    // not wait for an answer.
    choice->addObserveID(eInternalData_CharacterInfo);
    SubjectInfoPool::postSubjectInfo(InternalDataPool::vObject.load(), choice);
    SI_SceneLoader::requestScene(eGameScene_Stage, eGameScene_TransFade, getRegisterID());
}

void CharacterSelectUI::pressedBack(gfx::Ref*)
{
    playButtonSound();
    SI_SceneLoader::requestScene(eGameScene_MainMenu, eGameScene_TransFade, getRegisterID(), kBackDelayFrames);
    // Keeps further presses from asking for another scene while this request is pending.
    setTouchEnabled(false);
}

void CharacterSelectUI::pressedGold(gfx::Ref*)
{
    playButtonSound();
    MoneyView::openCoinShop(getRegisterID());
    setTouchEnabled(false);
}

void CharacterSelectUI::pressedCube(gfx::Ref* sender)
{
    // Both plates lead to the same coin shop.
    pressedGold(sender);
}

void CharacterSelectUI::pressedHeart(gfx::Ref*)
{
    playButtonSound();
    setTouchEnabled(false);
    money.openHeartScreen(getRegisterID());
}

} // namespace qv
