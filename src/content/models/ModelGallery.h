#pragma once

namespace sw::content {

// The gallery scene: every fish and all the tackle lined up.
void RegisterModelGallery();

}  // namespace sw::content
