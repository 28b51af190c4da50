/*
 * Builds one screen that holds the widget kinds side by side, then checks the pixels it draws or
 * shows it in a real window. Gallery creates the widgets in a scene and keeps pointers to those
 * the tests touch. GalleryTest renders that scene off screen: a test changes the scene or pushes
 * input, runs Engine::Frame, and then reads pixels or rectangles. The window test runs only on
 * request and drives the same Gallery with live events.
 */
#include "platform/render/GlFixture.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/render/Allocator.h"
#include "platform/render/Font.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Factory.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Style.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

using namespace engine;
using namespace engine::ui;

namespace
{
// Creates an object under parent, in the parent's own scene, and returns the component added to
// it. The object belongs to the scene, so the reference must not be used after the scene is gone.
template <typename T>
T& Child(Transform& parent, const std::string& name)
{
    return parent.Owner().GetScene().CreateObject(name, &parent).AddComponent<T>();
}

/// The house style's controls on one screen.
struct Gallery
{
    // These pointers are borrowed. Gallery frees nothing, and they are valid only while the scene
    // passed to the constructor lives.
    Button* play = nullptr;
    Button* options = nullptr;
    Button* quit = nullptr;
    Toggle* invert = nullptr;
    Toggle* vibrate = nullptr;
    Slider* slider = nullptr;
    ScrollView* scroll = nullptr;

    explicit Gallery(Scene& scene)
    {
        Canvas& canvas = CreateCanvas(scene);
        Transform& root = canvas.GetTransform();
        Image& bg = Child<Image>(root, "Background");
        bg.Fill();
        // The backdrop spans the whole canvas and is only decoration, so it is kept from being a
        // target for the pointer.
        bg.raycastTarget = false;
        bg.color = Color::Rgb(0x141A24);
        bg.gradientBottom = style::kBackground;

        Text& title = CreateText(root, "TESSAROK", style::kTitleSize, &Fonts::Display(), "Title");
        title.Place({0, 0}, {style::kSpace7, style::kSpace6}, {900, 110});
        title.color = style::kAccent;
        Text& subtitle =
            CreateText(root, "최후의 방어선 — Hold the line", style::kBodySize, &Fonts::Display());
        subtitle.Place({0, 0}, {style::kSpace7, 170}, {900, 50});
        subtitle.color = style::kTextDim;

        // Left column: the main buttons.
        Image& menu = CreatePanel(root, "Menu");
        // The height of 0 is a placeholder: the ContentSizeFitter added below derives it from the
        // buttons, while the width stays 520.
        menu.Place({0, 0}, {style::kSpace7, 260}, {520, 0});
        auto& list = menu.Owner().AddComponent<VerticalLayoutGroup>();
        list.padding = Padding::All(style::kSpace4);
        list.spacing = style::kSpace3;
        // The group stacks the buttons but leaves each one its own height.
        list.childControlHeight = false;
        menu.Owner().AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::Fit::PreferredSize;
        play = &CreateButton(menu.GetTransform(), "PLAY", true);
        options = &CreateButton(menu.GetTransform(), "OPTIONS");
        CreateButton(menu.GetTransform(), "상점 SHOP");
        quit = &CreateButton(menu.GetTransform(), "QUIT");
        quit->interactable = false;

        // Middle: settings.
        Image& settings = CreatePanel(root, "Settings");
        settings.Place({0, 0}, {640, 260}, {600, 560});
        Text& heading =
            CreateText(settings.GetTransform(), "SETTINGS", style::kHeadingSize, &Fonts::Display());
        heading.Place({0, 0}, {style::kSpace4, style::kSpace4}, {500, 64});
        invert = &CreateToggle(settings.GetTransform(), "Invert look");
        invert->Place({0, 0}, {style::kSpace4, 110}, {540, style::kTouchTarget});
        invert->SetIsOn(true, false);
        vibrate = &CreateToggle(settings.GetTransform(), "진동 (Vibration)");
        vibrate->Place({0, 0}, {style::kSpace4, 230}, {540, style::kTouchTarget});
        Text& volume =
            CreateText(settings.GetTransform(), "Volume <color=#FF6B1A>35%</color>", style::kBodySize);
        volume.Place({0, 0}, {style::kSpace4, 360}, {540, 44});
        slider = &CreateSlider(settings.GetTransform());
        slider->Place({0, 0}, {style::kSpace4, 410}, {540, 64});
        // Agrees with the 35% in the label above. The pixel test samples the track at 20% and 70%,
        // one point on each side of this value.
        slider->SetValue(0.35f, false);
        Text& body =
            CreateText(settings.GetTransform(),
                       "좀비가 몰려온다. 문을 지키고 탄약을 아껴라. Every <color=#FF6B1A>wave</color> is "
                       "harder than the last.",
                       style::kSmallSize);
        body.Place({0, 0}, {style::kSpace4, 480}, {540, 80});
        body.color = style::kTextDim;

        // Right: a list that clips its items.
        scroll = &CreateScrollView(root);
        // With anchors and pivot all in the top right corner, the negative x offset is the gap to
        // the right edge, whatever the width of the canvas. WideAndDenseScreensKeepTheirEdges
        // measures this gap.
        scroll->anchorMin = scroll->anchorMax = scroll->pivot = {1, 0};
        scroll->anchoredPosition = {-style::kSpace7, 260};
        scroll->sizeDelta = {560, 560};
        // Twelve items of 100 units need at least 1200 units, more than twice the 560 of the list,
        // so there is content to clip. Items 3, 6, 9 and 12 get a Korean label, so both scripts
        // are drawn in one list.
        for (int i = 1; i <= 12; ++i)
        {
            Button& item = CreateButton(ScrollContent(*scroll), i % 3 == 0 ? fmt::format("임무 {} 연구소", i)
                                                                           : fmt::format("MISSION {}", i));
            item.sizeDelta = {0, 100};
        }
        scroll->content->anchoredPosition.y = -40; // the top item shows cut by the viewport

        // A faded, switched-off group shows through at half strength.
        Image& faded = CreatePanel(root, "Faded");
        faded.Place({0, 0}, {style::kSpace7, 900}, {520, 120});
        auto& group = faded.Owner().AddComponent<CanvasGroup>();
        group.alpha = 0.4f;
        group.interactable = false;
        Text& note = CreateText(faded.GetTransform(), "LOCKED", style::kButtonSize, &Fonts::Display());
        note.Fill();
        note.horizontal = HorizontalAlign::Center;
        note.vertical = VerticalAlign::Middle;
    }
};

/// The gallery drawn off screen at 1280×720.
class GalleryTest : public GlTest
{
protected:
    void SetUp() override
    {
        GlTest::SetUp();
        // A skip inside the base SetUp returns only from that function. Without this check the
        // code below would go on to use a renderer and target that may not exist.
        if (IsSkipped())
            return;
        m_Engine = std::make_unique<Engine>();
        EventSystem::Install(*m_Engine, m_Renderer.get(), m_Target.get());
        m_Gallery = std::make_unique<Gallery>(m_Engine->ActiveScene());
        play = m_Gallery->play;
        options = m_Gallery->options;
        quit = m_Gallery->quit;
        invert = m_Gallery->invert;
        vibrate = m_Gallery->vibrate;
        slider = m_Gallery->slider;
        scroll = m_Gallery->scroll;
    }
    void TearDown() override
    {
        // The engine goes first because its event system was given raw pointers to the renderer
        // and target that come from the base class. The pointers in m_Gallery and the fields below
        // must not be used after this.
        m_Engine.reset();
        GlTest::TearDown();
    }

    /// Screen pixel at a canvas point (2/3 pixel per unit at 1280×720).
    static glm::ivec2 Px(glm::vec2 canvas) { return glm::ivec2(canvas * (2.0f / 3.0f)); }

    std::unique_ptr<Engine> m_Engine;
    std::unique_ptr<Gallery> m_Gallery;
    // Copies of the pointers in Gallery, so that test bodies can name the controls directly.
    Button* play = nullptr;
    Button* options = nullptr;
    Button* quit = nullptr;
    Toggle* invert = nullptr;
    Toggle* vibrate = nullptr;
    Slider* slider = nullptr;
    ScrollView* scroll = nullptr;
};
} // namespace

TEST_F(GalleryTest, ControlsDrawInTheHouseStyle)
{
    // Hover one button with the mouse, press another with a finger.
    Input::Push(InputEvent::MouseMove(glm::vec2(Px(options->GetRect().Center())), {0, 0}));
    m_Engine->Frame(1.0f / 60);
    // The positions are worked out again after the first frame, so the second move and the touch
    // use the rectangles as they are once a frame has run.
    Input::Push(InputEvent::MouseMove(glm::vec2(Px(options->GetRect().Center() + glm::vec2(0, 0))), {0, 0}));
    // The finger is never lifted, so the button is still held down in the frame that gets drawn
    // and read.
    Input::Push(InputEvent::FingerDown(1, glm::vec2(Px(play->GetRect().Center()))));
    m_Engine->Frame(1.0f / 60);
    m_Renderer->SaveScreenshot(PicturePath("ui-gallery.png"));
    auto px = m_Renderer->ReadPixels();

    // Takes a point in canvas units and compares the pixel there with a tolerance of 4. It uses
    // EXPECT, so one wrong control does not hide the results of the others.
    auto near = [&](glm::vec2 canvasPoint, Color c, const char* what)
    {
        glm::ivec2 p = Px(canvasPoint);
        EXPECT_TRUE(Near(At(px, p.x, p.y), c, 4))
            << what << " at " << p.x << "," << p.y << ": " << ToString(At(px, p.x, p.y));
    };
    // Sample beside the labels, inside each control.
    auto left = [](const Widget& w) { return glm::vec2(w.GetRect().min.x + 12, w.GetRect().Center().y); };
    near(left(*play), style::kAccentPressed, "pressed primary button");
    near(left(*options), style::kPanelHover, "hovered button");
    // The disabled look is the panel colour with the disabled colour laid over it, weighted by
    // that colour's own alpha.
    near(left(*quit), Lerp(style::kPanel, style::kDisabled, style::kDisabled.a), "disabled button");
    // The same offset is sampled in both toggles, so their on and off states alone account for the
    // different colours expected.
    near(invert->GetRect().min + glm::vec2(32, 56), style::kAccent, "check mark of the toggle that is on");
    near(vibrate->GetRect().min + glm::vec2(32, 56), style::kPanelRaised,
         "empty box of the toggle that is off");
    const Rect& track = slider->GetRect();
    near({track.min.x + 0.2f * track.Width(), track.Center().y}, style::kAccent,
         "slider fill below the value");
    near({track.min.x + 0.7f * track.Width(), track.Center().y}, style::kPanelRaised,
         "slider track above it");
    // The list's lower items are clipped by its viewport: below the list only the backdrop shows.
    const Rect& list = scroll->GetRect();
    // Guards the next check: if the content did not reach well past the list, a dark pixel below
    // it would prove nothing about clipping.
    ASSERT_GT(scroll->content->GetRect().max.y, list.max.y + 500) << "the content runs on below";
    Pixel below = At(px, Px({list.Center().x, list.max.y + 20}).x, Px({list.Center().x, list.max.y + 20}).y);
    // The limit of 120 is for the sum of the three channels. The backdrop's top colour adds up to
    // 20 + 26 + 36 = 82, while a light label or a bright button would go over.
    EXPECT_LT(below[0] + below[1] + below[2], 3 * 40) << "nothing of the list below it: " << ToString(below);
}

TEST_F(GalleryTest, WideAndDenseScreensKeepTheirEdges)
{
    struct Case
    {
        const char* file;
        glm::ivec2 size;
    };
    for (const Case& c :
         {Case{"ui-gallery-21x9.png", {2520, 1080}}, Case{"ui-gallery-dense.png", {2560, 1440}}})
    {
        RenderTarget target(c.size.x, c.size.y);
        // The event system gets the address of a target that lives for one pass of the loop, so it
        // has to be pointed elsewhere before it draws again.
        EventSystem::Current()->SetRenderer(m_Renderer.get(), &target);
        m_Engine->Frame(1.0f / 60);
        m_Renderer->SaveScreenshot(PicturePath(c.file));
        // Pixels per canvas unit: 1 for the height of 1080 and about 1.33 for 1440. The expected
        // gap grows with it, so on the dense screen it is a third wider in pixels.
        float scale = static_cast<float>(c.size.y) / 1080;
        // The list keeps its distance from the right edge.
        EXPECT_NEAR(scroll->ScreenRect().max.x, static_cast<float>(c.size.x) - style::kSpace7 * scale, 0.5f)
            << c.file;
    }
    // Both targets of the loop are destroyed by now; this puts back the fixture's own target,
    // which lives on.
    EventSystem::Current()->SetRenderer(m_Renderer.get(), m_Target.get());
}

/// A shade that fades in from clear (a dark band at a picture's foot) still draws: only a
/// gradient clear at both ends is skipped.
TEST_F(GalleryTest, AGradientFromClearStillDraws)
{
    Canvas& canvas = CreateCanvas(m_Engine->ActiveScene());
    // Places this canvas over the gallery, which would otherwise compete for the same pixels.
    canvas.sortOrder = 10;
    Image& white = Child<Image>(canvas.GetTransform(), "White");
    white.Place({0, 0}, {0, 0}, {600, 600});
    white.color = Color::White();
    // A child of the white image, so it is drawn on top of it and its alpha shows as darkening.
    Image& shade = Child<Image>(white.GetTransform(), "Shade");
    shade.Fill();
    // Both ends are black and only the alpha runs from 0 to 1. Ten units from the top of 600 the
    // shade covers about 2%, leaving white near 251; ten units from the foot it covers about 98%,
    // leaving about 4.
    shade.color = Color::Rgb(0x000000, 0);
    shade.gradientBottom = Color::Rgb(0x000000, 1);
    m_Engine->Frame(1.0f / 60);
    auto px = m_Renderer->ReadPixels();
    // Px cuts off fractions: (300, 10) becomes pixel (200, 6) and (300, 590) becomes (200, 393).
    const Pixel top = At(px, Px({300, 10}).x, Px({300, 10}).y),
                foot = At(px, Px({300, 590}).x, Px({300, 590}).y);
    EXPECT_GT(top[0], 230) << ToString(top);
    EXPECT_LT(foot[0], 30) << ToString(foot);
}

/// The gallery in a real window, for driving by hand or by a script that moves the pointer:
/// runs for TESSAROK_UI_WINDOW_SECONDS seconds, prints what the controls hear, and saves the
/// last frame as ui-window.png. This is also the shape of the game's main loop.
TEST(GalleryWindow, RunsInARealWindow)
{
    // Opens a window only if the variable is set, so an ordinary run skips this test. The text
    // goes through atof below, which gives 0 for anything that is not a number, and the loop then
    // ends before its first frame.
    const char* seconds = std::getenv("TESSAROK_UI_WINDOW_SECONDS");
    if (!seconds)
        GTEST_SKIP() << "Set TESSAROK_UI_WINDOW_SECONDS to open the gallery in a window.";
    TuneAllocator();
    WindowOptions options;
    options.title = "Tessarok widgets";
    Window window(options);
    auto renderer = std::make_unique<Renderer2D>();
    Engine engine;
    EventSystem::Install(engine, renderer.get());
    Gallery g(engine.ActiveScene());
    // Flushes after each line because output to a pipe is held back in a buffer, and a script that
    // reads it has to see each event as it happens.
    auto say = [](const std::string& line)
    {
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    };
    // The listeners capture b and say by value, since they are called long after this loop has
    // ended. The text printed after the object's name comes from the button's first child, which
    // must carry a Text component.
    for (Button* b : {g.play, g.options})
        b->onClick.AddListener(
            [b, say]
            {
                say("click " + b->Owner().Name() + " " +
                    b->Owner().GetTransform().Child(0)->Owner().GetComponent<Text>()->text);
            });
    g.invert->onValueChanged.AddListener([say](bool on) { say(fmt::format("toggle invert {}", on)); });
    g.slider->onValueChanged.AddListener([say](float v) { say(fmt::format("slider {:.2f}", v)); });
    say(fmt::format("window {}x{} on {}", window.DrawableSize().x, window.DrawableSize().y,
                    window.DriverName()));

    auto start = std::chrono::steady_clock::now();
    auto last = start;
    float lastScroll = 0;
    int frames = 0;
    while (!window.QuitRequested() &&
           std::chrono::steady_clock::now() - start < std::chrono::duration<double>(std::atof(seconds)))
    {
        window.PollEvents();
        auto now = std::chrono::steady_clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        // Read anew in each frame, so a change in the window's size takes effect with the next
        // clear.
        glm::ivec2 size = window.DrawableSize();
        // Clears the window before the engine draws, so nothing of an earlier frame shows through.
        renderer->Begin(size);
        renderer->Clear(Color::Black());
        renderer->End();
        engine.Frame(dt);
        // Reports the list only at rest: not dragged, with no velocity left, and more than half a
        // unit from the last reported place. One flick therefore gives one line and not one for
        // each frame.
        if (float y = g.scroll->content->anchoredPosition.y;
            std::abs(y - lastScroll) > 0.5f && !g.scroll->Dragging() && g.scroll->Velocity() == glm::vec2(0))
        {
            say(fmt::format("list at {:.0f}", y));
            lastScroll = y;
        }
        // Every 30th frame overwrites the same file, so after 100 frames it holds frame 90. It is
        // saved before the swap, as the back buffer's content cannot be relied on afterwards.
        if (++frames % 30 == 0)
            renderer->SaveScreenshot(
                (std::filesystem::current_path() / "pictures" / "ui-window.png").string());
        window.Swap();
        // Limits the loop to about 125 frames a second at most, so it does not keep a processor
        // core busy.
        std::this_thread::sleep_for(std::chrono::milliseconds(8));
    }
    // Frees the renderer while the window still exists. No engine frame may run after this,
    // because the event system was given its raw pointer.
    renderer.reset();
}
