#pragma once
// The dialog box, the question prompt, the yes/no pop-up and the warning line as
// the scenes build them.
#include "platform/engine.h"

namespace tk {

class DialogBox;

// Builds the dialog box under `canvas`: a top-level layer object holding the
// DialogBox, its typing sound and animator, and the hidden box.
DialogBox& buildDialogBox(tw::Engine& engine, tw::GameObject& canvas);

// The three-button question (Prompt). Buttons: "PromptPositive",
// "PromptNegative", "PromptThird" (hidden until a third option is given).
tw::Template promptTemplate();
// The yes/no pop-up (YesNoPopUp). Buttons: "PopUpYes", "PopUpNo".
tw::Template popUpTemplate();
// The connection warning (WarningMessage) with its flashing copy.
tw::Template warningTemplate();

}  // namespace tk
