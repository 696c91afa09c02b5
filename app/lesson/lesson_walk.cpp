// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/lesson_walk.h"

#include "document/korvel_doc.h"

namespace lesson {

// The document joins docs_ only once its tree is made, so a refused one is destroyed here. The
// pointer handed out stays good as docs_ grows, since the vector moves the unique_ptrs and not the
// documents.
CKorvelDoc* LessonWalk::Open(const TreeSpec& spec) {
    auto doc = std::make_unique<CKorvelDoc>();
    if (!MakeTree(*doc, spec)) return nullptr;
    docs_.push_back(std::move(doc));
    return docs_.back().get();
}

bool LessonWalk::Run(const std::function<void(const PlayedOperation&)>& visit) {
    playback::FilmHub& hub = playback::FilmHub::Instance();
    hub.SealNow(); // films made before the walk are not its operations'
    playback::Take take;
    const QMetaObject::Connection taken = QObject::connect(
        &hub, &playback::FilmHub::takeReady, [&take](const playback::Take& t) { take = t; });
    bool played = true;
    for (int i = 0; played && i < int(player_.Operations().size()); ++i) {
        // An operation that brings no take must not hand its visitor the films of the one before.
        take = playback::Take{};
        played = player_.Play(i);
        hub.SealNow(); // the operation's films, before the next one's join them
        const LessonPlayer::Operation& op = player_.Operations()[std::size_t(i)];
        if (played)
            visit({player_.Script().instructions[std::size_t(op.instruction)], op.remark,
                   player_.LastOutcome(), take});
    }
    // The lambda writes to the local take and no context object ends it, so the connection has to
    // go before Run returns.
    QObject::disconnect(taken);
    for (int tree = 0; played && tree < player_.Trees(); ++tree)
        played = player_.OpenTree(tree) != nullptr;
    return played;
}

} // namespace lesson
