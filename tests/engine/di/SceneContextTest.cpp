/*
 * Runs a container inside a real scene: a SceneContext component takes the app container as parent
 * and a list of installers that fill its own. Loading the scene installs and initializes the
 * bindings, an engine frame ticks them, and loading again disposes the old set. The controllers
 * write to a Journal that is bound in the app container, so one record spans both loads. The
 * remaining tests cover bound components that get destroyed and scenes without a context.
 */
#include "engine/di/SceneContext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Scene.h"

namespace lh {
namespace {

struct Journal {
    std::vector<std::string> lines;
};

class Marker : public Component {};

class Controller : public IInitializable, public ITickable, public ILateTickable, public IDisposable {
public:
    Controller(Journal& j, std::string name, Marker* m) : marker(m), _j(j), _name(std::move(name)) {}
    void Initialize() override { _j.lines.push_back(_name + ".init"); }
    void Tick() override { _j.lines.push_back(_name + ".tick"); }
    void LateTick() override { _j.lines.push_back(_name + ".late"); }
    void Dispose() override { _j.lines.push_back(_name + ".dispose"); }
    Marker* marker;

private:
    Journal& _j;
    std::string _name;
};

TEST(SceneContext, InstallsInitializesTicksAndDisposesWithTheScene) {
    Journal j;
    DiContainer app;
    app.BindInstance(&j);
    Engine e;
    int loads = 0;
    // The builder runs again on each load, so the counter names the controllers C1 and C2 and
    // shows which load a line came from.
    e.scenes().Register("Level", [&](Scene& s) {
        std::string name = "C" + std::to_string(++loads);
        GameObject* ui = s.CreateGameObject("UI");
        Marker* marker = ui->AddComponent<Marker>();
        GameObject* ctx = s.CreateGameObject("Context");
        ctx->AddComponent<SceneContext>(&app, std::vector<Installer>{[name, marker](DiContainer& c) {
            c.BindInstance(marker);
            c.BindSingle<Controller>([name](DiContainer& k) {
                // Journal is found in the app container and Marker in the scene's own.
                return std::make_shared<Controller>(*k.Resolve<Journal>(), name, k.Resolve<Marker>());
            });
        }});
    });

    e.scenes().LoadNow("Level");
    // Initialization is finished when LoadNow returns, before any frame has run.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"C1.init"}));
    SceneContext* context = SceneContext::Of(e.scene());
    ASSERT_NE(context, nullptr);
    Controller* c1 = context->Container().Resolve<Controller>();
    ASSERT_NE(c1, nullptr);
    EXPECT_EQ(c1->marker, e.scene().FindObjectOfType<Marker>());
    EXPECT_EQ(context->Container().Resolve<Journal>(), &j);

    e.Frame(1 / 60.f);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"C1.init", "C1.tick", "C1.late"}));

    j.lines.clear();
    e.scenes().LoadNow("Level");
    // The old controller is disposed before the new one is initialized. The context and c1
    // pointers belong to the first load and are not used past this point.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"C1.dispose", "C2.init"}));
}

TEST(SceneContext, DestroyedSceneObjectReadsAbsent) {
    Engine e;
    Scene& s = e.scene();
    Marker* marker = s.CreateGameObject("UI")->AddComponent<Marker>();
    DiContainer c;
    c.BindInstance(marker);
    EXPECT_EQ(c.TryResolve<Marker>(), marker);
    // The binding stays but its component is gone, so lookups must give null instead of the old
    // pointer. Resolve reports this with a message of its own, unlike that of a missing binding.
    s.Destroy(marker);
    LogCapture log;
    EXPECT_EQ(c.TryResolve<Marker>(), nullptr);
    EXPECT_EQ(c.Resolve<Marker>(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "was destroyed"));
}

TEST(SceneContext, OfSceneWithoutContextIsNull) {
    Engine e;
    e.scene().CreateGameObject("Plain");
    EXPECT_EQ(SceneContext::Of(e.scene()), nullptr);
}

}  // namespace
}  // namespace lh
