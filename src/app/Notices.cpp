/*
 * Builds a popup that names the save file set aside and stays until its button is pressed. The
 * button's handler and this function share one slot, which building the screen fills with the
 * notice.
 */
#include "app/Notices.h"

#include "platform/scene/Engine.h"
#include "platform/storage/LocalSave.h"
#include "platform/strings/StringTables.h"
#include "ui/Theme.h"

namespace sw {

void ShowSaveSetAsideNotice() {
    // With no file set aside there is nothing to tell, and no screen is built.
    const auto& setAside = Saves().GetSetAsideFile();
    if (!setAside) return;
    const Theme& theme = GetTheme();
    // The button's handler outlives this function; the slot that the kit fills goes with it.
    auto notice = std::make_shared<Ref<Object>>();
    ui::Screen("SaveSetAsideNotice", 100)
        .Bind(*notice)
        .Add(ui::Panel("Scrim", theme.scrim).Fill(),
             ui::Panel("Card", theme.popup)
                 .Anchor(Anchor::kCenter)
                 .Size(1100, 560)
                 .Column(theme.spacing, 56, Anchor::kTop)
                 .Expand()
                 .Add(ui::Label("Title", "Notices/SAVE_SET_ASIDE_TITLE", theme.title).Preferred(-1, 90),
                      ui::Literal(
                          "Text",
                          Strings().Get("Notices/SAVE_SET_ASIDE_TEXT", {{"file", setAside->filename().string()}}),
                          theme.body)
                          .Preferred(-1, 200),
                      ui::Group("Actions")
                          .Preferred(-1, theme.primary.size.y)
                          .Row(0, 0, Anchor::kCenter)
                          .Add(ui::Button("Continue", "Notices/SAVE_SET_ASIDE_OK", theme.primary,
                                          [notice] {
                                              // The slot is tested first, so a press that finds no
                                              // notice in it does nothing.
                                              if (*notice) Engine::Current().Destroy(**notice);
                                          }))))
        .Build();
    // StartGame has just asked for a scene in Single mode; being persistent, the notice outlives
    // that change of scene.
    Engine::Current().MakePersistent(**notice);
}

}  // namespace sw
