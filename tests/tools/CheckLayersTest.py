#!/usr/bin/env python3
"""tools/check-layers on a tiny tree of its own: passes as written, and names each wrong include or
link put into it. Arguments: the cmake program, the source root (for the checker and LayerMap.cmake)."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

CMAKE, ROOT = sys.argv[1], os.path.abspath(sys.argv[2])
CHECKER = os.path.join(ROOT, "tools", "check-layers")

# engine_core hands engine_math on and keeps engine_log to itself; game_low builds on engine_core,
# game_high on game_low; the program links game_high.
TREE = {
    "CMakeLists.txt": """cmake_minimum_required(VERSION 3.22)
project(LayerFixture CXX)
include({layer_map})
foreach(d engine/math engine/log engine/core game/low game/high app)
  add_subdirectory(${{d}})
endforeach()
linehaul_write_layer_map("${{CMAKE_BINARY_DIR}}/layer-map.txt")
""",
    "engine/math/CMakeLists.txt": "add_library(engine_math INTERFACE)\n",
    "engine/math/Math.h": "#pragma once\n",
    "engine/log/CMakeLists.txt": "add_library(engine_log Log.cpp)\n",
    "engine/log/Log.h": "#pragma once\n",
    "engine/log/Log.cpp": '#include "engine/log/Log.h"\n',
    "engine/core/CMakeLists.txt": "add_library(engine_core Core.cpp)\n"
    "target_link_libraries(engine_core PUBLIC engine_math PRIVATE engine_log)\n",
    "engine/core/Core.h": '#pragma once\n#include "engine/math/Math.h"\n',
    "engine/core/Core.cpp": '#include "engine/core/Core.h"\n\n#include "engine/log/Log.h"\n',
    "game/low/CMakeLists.txt": "add_library(game_low Low.cpp)\ntarget_link_libraries(game_low PUBLIC engine_core)\n",
    "game/low/Low.h": '#pragma once\n#include "engine/core/Core.h"\n',
    "game/low/Low.cpp": '#include "game/low/Low.h"\n\n#include "engine/math/Math.h"\n',
    "game/high/CMakeLists.txt": "add_library(game_high High.cpp)\ntarget_link_libraries(game_high PUBLIC game_low)\n",
    "game/high/High.h": '#pragma once\n#include "game/low/Low.h"\n',
    "game/high/High.cpp": '#include "game/high/High.h"\n',
    "app/CMakeLists.txt": "add_executable(fixture main.cpp)\ntarget_link_libraries(fixture PRIVATE game_high)\n",
    "app/main.cpp": '#include "game/high/High.h"\n\nint main() { return 0; }\n',
    "docs/architecture.md": """# Layers
<!-- layers:begin -->
| library | folder | builds on |
|---|---|---|
| `engine_math` | `engine/math` | nothing |
| `engine_log` | `engine/log` | nothing |
| `engine_core` | `engine/core` | `engine_math`, `engine_log` |
| `game_low` | `game/low` | `engine_core` |
| `game_high` | `game/high` | `game_low` |
<!-- layers:end -->
""",
}


class CheckLayersTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="linehaul-layers-")
        self.src = os.path.join(self.dir, "src")
        layer_map = os.path.join(ROOT, "cmake", "LayerMap.cmake")
        for path, text in TREE.items():
            self.write(path, text.format(layer_map=layer_map) if path == "CMakeLists.txt" else text)
        self.configure()

    def tearDown(self):
        shutil.rmtree(self.dir, ignore_errors=True)

    def write(self, path, text):
        full = os.path.join(self.src, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)

    def append(self, path, text):
        with open(os.path.join(self.src, path), "a", encoding="utf-8") as f:
            f.write(text)

    def replace(self, path, old, new):
        full = os.path.join(self.src, path)
        with open(full, encoding="utf-8") as f:
            text = f.read()
        self.assertIn(old, text)
        self.write(path, text.replace(old, new))

    def configure(self):
        subprocess.run([CMAKE, "-S", self.src, "-B", os.path.join(self.dir, "build")], check=True,
                       stdout=subprocess.DEVNULL)

    def check(self):
        r = subprocess.run([sys.executable, CHECKER, "--root", self.src, "--map",
                            os.path.join(self.dir, "build", "layer-map.txt"), "--doc",
                            os.path.join(self.src, "docs", "architecture.md")],
                           capture_output=True, text=True)
        return r.returncode, r.stdout

    def assertFault(self, *pieces):
        code, out = self.check()
        self.assertEqual(code, 1, out)
        self.assertTrue(any(all(p in line for p in pieces) for line in out.splitlines()), out)

    def test_the_fixture_as_written_passes(self):
        code, out = self.check()
        self.assertEqual(code, 0, out)

    def test_a_lower_header_including_a_higher_one_fails(self):
        self.append("game/low/Low.h", '#include "game/high/High.h"\n')
        self.assertFault("game/low/Low.h:3", "game/high/High.h (game_high)", "game_low does not hand on")

    def test_an_include_of_what_a_dependency_keeps_to_itself_fails(self):
        # engine_core links engine_log privately: its users get no engine_log.
        self.append("game/low/Low.cpp", '#include "engine/log/Log.h"\n')
        self.assertFault("game/low/Low.cpp:4", "engine/log/Log.h (engine_log)", "game_low does not link")

    def test_a_header_including_its_own_library_private_link_fails(self):
        # Core.cpp may include engine_log's header; Core.h is compiled by every user of engine_core.
        self.append("engine/core/Core.h", '#include "engine/log/Log.h"\n')
        self.assertFault("engine/core/Core.h:3", "engine_core does not hand on")

    def test_engine_including_game_fails(self):
        self.append("engine/core/Core.cpp", '#include "game/low/Low.h"\n')
        self.assertFault("engine/core/Core.cpp:4", "engine/ never includes game/")

    def test_a_scene_change_outside_the_scene_loader_fails(self):
        self.append("game/high/High.cpp", "void Home(Engine& e) { e.scenes().LoadScene(Next()); }\n")
        self.assertFault("game/high/High.cpp:2", "calls the scene manager's LoadScene")

    def test_a_scene_name_spelled_outside_scene_names_fails(self):
        self.append("game/high/High.cpp", 'const char* home = "StartScene";  // "LevelsScene" is fine here\n')
        code, out = self.check()
        self.assertEqual(code, 1, out)
        self.assertIn('game/high/High.cpp:2: spells the scene name "StartScene"', out)
        self.assertNotIn("LevelsScene", out)

    def test_a_link_the_table_does_not_allow_fails(self):
        self.replace("docs/architecture.md", "| `game_high` | `game/high` | `game_low` |",
                     "| `game_high` | `game/high` | `engine_core` |")
        self.assertFault("game_high links game_low, which its row does not allow")

    def test_a_library_missing_from_the_table_fails(self):
        self.replace("docs/architecture.md", "| `engine_log` | `engine/log` | nothing |\n", "")
        self.assertFault("library engine_log (engine/log) has no row")

    def test_a_header_of_a_folder_with_two_libraries_must_name_its_library(self):
        self.append("game/low/CMakeLists.txt", "add_library(game_low_extra Extra.cpp)\n")
        self.write("game/low/Extra.cpp", "\n")
        self.write("game/low/Shared.h", "#pragma once\n")
        self.configure()
        self.assertFault("game/low/Shared.h", "game_low, game_low_extra", "list it in the sources")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
