#pragma once
// The local consent service: the player's answer (accepted or rejected) is kept in the plain
// preference store under AnswerKey. In a region that requires consent (the house network's
// setting, or the debug geography of a debug build) the consent form is asked until answered
// and the privacy options are required; elsewhere ads may be requested without a form. Forms
// are ConsentDialogs shown in the active scene (shown again in the next scene if the scene
// goes while one is open). Completions arrive on a later frame.
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/di/ITickable.h"
#include "game/ads/DeferredCalls.h"
#include "game/ads/IConsentSdk.h"

namespace lh {

class ConsentDialog;
class Engine;
class PlainStore;

class LocalConsentSdk : public IConsentSdk, public ITickable {
public:
    static constexpr std::string_view AnswerKey = "consent_answer";
    // The stored answers.
    static constexpr int Accepted = 1;
    static constexpr int Rejected = 2;

    // The engine (its active scene shows the forms) and the store (may be null: answers then
    // last for the run) must outlive the service.
    LocalConsentSdk(Engine& engine, PlainStore* store, bool consentRequired);

    void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, Completion onUpdated) override;
    bool CanRequestAds() const override;
    void LoadAndShowConsentFormIfRequired(Completion onDismissed) override;
    void ShowPrivacyOptionsForm(Completion onDismissed) override;
    bool IsPrivacyOptionsRequired() const override;
    void Reset() override;
    // Delivers the completions and keeps an open form on screen across scene changes.
    void Tick() override;

    // The stored answer: Accepted, Rejected, or 0 when there is none.
    int Answer() const;
    // The form on screen, or null.
    ConsentDialog* OpenDialog() const { return _dialog.Get(); }

private:
    bool IsConsentRequired() const;
    void OpenForm(bool privacyOptions, Completion onDismissed);
    void ShowPendingForm();
    void StoreAnswer(int answer);

    Engine& _engine;
    PlainStore* _store;
    bool _regionRequiresConsent;
    int _memoryAnswer = 0;
    DeferredCalls _calls;
    // The form waiting for its answer.
    std::optional<Completion> _pendingForm;
    bool _pendingIsPrivacyOptions = false;
    Ref<ConsentDialog> _dialog;
};

}  // namespace lh
