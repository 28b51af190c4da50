#pragma once

namespace engine
{
class Scene;
class Transform;
} // namespace engine

namespace View
{
class AbilityView;
class ArmoryView;
class DialogsView;
class EquipmentsView;
class ShopView;
class SkillsView;
class FireModeSelectView;
class LanguageSelectView;
class MainView;
class NewGameView;
class PatchNoteView;
class ToastView;
class ViewBase;
} // namespace View

/// Every screen of the menu scene, as they are built; the builders link them once all exist.
struct MenuScreens
{
    engine::Scene* scene = nullptr;
    /// The canvas that every screen's root stands under, in drawing order.
    engine::Transform* canvas = nullptr;

    View::MainView* main = nullptr;
    View::NewGameView* newGame = nullptr;
    View::LanguageSelectView* language = nullptr;
    View::FireModeSelectView* fireMode = nullptr;
    View::PatchNoteView* patchNote = nullptr;
    View::DialogsView* dialogs = nullptr;
    View::ToastView* toast = nullptr;

    View::ArmoryView* armory = nullptr;
    View::EquipmentsView* equipments = nullptr;
    View::AbilityView* abilities = nullptr;
    View::SkillsView* skills = nullptr;
    View::ShopView* shop = nullptr;
    View::ViewBase* settings = nullptr;
};

// The screens' builders: each makes its root under `screens.canvas`, its script on an object of
// its own, and records the script in `screens`.
void BuildMainScreen(MenuScreens& screens);
void BuildNewGameScreen(MenuScreens& screens);
void BuildFirstRunScreens(MenuScreens& screens);
void BuildPatchNoteScreen(MenuScreens& screens);
void BuildSkillsScreen(MenuScreens& screens);
void BuildShopScreen(MenuScreens& screens);
/// The settings screen with the touch-layout editor over it.
void BuildSettingsScreen(MenuScreens& screens);
void BuildEquipmentsScreen(MenuScreens& screens);
void BuildAbilitiesScreen(MenuScreens& screens);
/// The armory with its weapon stand and its two pop-ups.
void BuildArmoryScreen(MenuScreens& screens);
/// The dialogs and the toast, over every screen.
void BuildMessageLayer(MenuScreens& screens);
/// Hands each screen the screens it opens.
void LinkScreens(MenuScreens& screens);
