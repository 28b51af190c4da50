/*
 * Keeps the first instance across scene loads, destroys the object of a later one, and asks for
 * "Main" in both cases.
 */
#include "foundation/ApplicationQuitFixer.h"

#include "platform/core/Application.h"
#include "platform/core/Engine.h"

#include <cstdlib>

ApplicationQuitFixer* ApplicationQuitFixer::instance = nullptr;

void ApplicationQuitFixer::OnCreate()
{
    if (!instance)
    {
        instance = this;
        engine::Engine::Current().DontDestroyOnLoad(Owner());
    }
    else if (instance != this)
    {
        engine::Destroy(Owner());
    }
    engine::Engine::Current().LoadScene("Main");
}

void ApplicationQuitFixer::OnDestroy()
{
    // A duplicate leaves here, so its destruction neither clears the kept pointer nor ends the
    // process.
    if (instance != this)
        return;
    instance = nullptr;
    if (engine::Application::IsAndroid())
        std::exit(0);
}
