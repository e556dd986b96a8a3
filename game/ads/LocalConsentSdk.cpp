/*
 * Answers consent questions from a stored choice and, where the region requires it, asks the
 * player in a dialog. OpenForm records the request and ShowPendingForm opens the dialog, whose
 * result is stored before the completion is posted. Completions are queued in _calls and delivered
 * by Tick.
 */
#include "game/ads/LocalConsentSdk.h"

#include "engine/core/Engine.h"
#include "engine/store/PlainStore.h"
#include "game/ads/ConsentDialog.h"

namespace lh {

LocalConsentSdk::LocalConsentSdk(Engine& engine, PlainStore* store, bool consentRequired)
    : _engine(engine), _store(store), _regionRequiresConsent(consentRequired) {}

int LocalConsentSdk::Answer() const {
    const int answer = _store ? _store->GetInt(AnswerKey, 0) : _memoryAnswer;
    // A stored value other than the two known answers counts as no answer, so the player is asked
    // again.
    return answer == Accepted || answer == Rejected ? answer : 0;
}

void LocalConsentSdk::StoreAnswer(int answer) {
    _memoryAnswer = answer;
    if (!_store) return;
    if (answer == 0)
        _store->DeleteKey(AnswerKey);
    else
        _store->SetInt(AnswerKey, answer);
    // Flushed at once, so the choice does not wait for a later save.
    _store->Flush();
}

bool LocalConsentSdk::IsConsentRequired() const {
    return _regionRequiresConsent;
}

void LocalConsentSdk::RequestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                               Completion onUpdated) {
    // Takes effect before the completion arrives. Other values leave the region as it was.
    if (parameters.debugGeography == ConsentDebugGeography::Eea) _regionRequiresConsent = true;
    if (parameters.debugGeography == ConsentDebugGeography::NotEea) _regionRequiresConsent = false;
    _calls.Post([onUpdated = std::move(onUpdated)] {
        if (onUpdated) onUpdated(std::nullopt);
    });
}

bool LocalConsentSdk::CanRequestAds() const {
    // A rejection counts as an answer too; requests are held back just while a required answer is
    // absent.
    return !IsConsentRequired() || Answer() != 0;
}

bool LocalConsentSdk::IsPrivacyOptionsRequired() const {
    return IsConsentRequired();
}

void LocalConsentSdk::LoadAndShowConsentFormIfRequired(Completion onDismissed) {
    if (!IsConsentRequired() || Answer() != 0) {
        _calls.Post([onDismissed = std::move(onDismissed)] {
            if (onDismissed) onDismissed(std::nullopt);
        });
        return;
    }
    OpenForm(false, std::move(onDismissed));
}

void LocalConsentSdk::ShowPrivacyOptionsForm(Completion onDismissed) {
    OpenForm(true, std::move(onDismissed));
}

void LocalConsentSdk::OpenForm(bool privacyOptions, Completion onDismissed) {
    if (_pendingForm) {
        // One form at a time: the second request is answered at once.
        _calls.Post([onDismissed = std::move(onDismissed)] {
            if (onDismissed) onDismissed(std::string("A consent form is already open"));
        });
        return;
    }
    // The optional marks the form as open even when the completion inside it is empty.
    _pendingForm = std::move(onDismissed);
    _pendingIsPrivacyOptions = privacyOptions;
    ShowPendingForm();
}

void LocalConsentSdk::ShowPendingForm() {
    // If the dialog goes with its scene before an answer, the request is still pending, and the
    // next Tick opens it again in the active scene.
    if (!_pendingForm || _dialog) return;
    const ConsentDialog::Form form =
        _pendingIsPrivacyOptions ? ConsentDialog::Form::PrivacyOptions : ConsentDialog::Form::Consent;
    ConsentDialog* dialog = ConsentDialog::Create(_engine.scene(), form, Answer() == Accepted);
    _dialog = dialog;
    dialog->Show({}, [this](const DialogArgs& result) {
        // The presence of the key decides, not its value; a result without it is stored as a
        // rejection.
        StoreAnswer(result.count(ConstructorDialogBase::IsOkKey) ? Accepted : Rejected);
        _dialog.Reset();
        Completion done = std::move(*_pendingForm);
        // Cleared before the completion runs, so that completion can open another form.
        _pendingForm.reset();
        _calls.Post([done = std::move(done)] {
            if (done) done(std::nullopt);
        });
    });
}

void LocalConsentSdk::Reset() {
    StoreAnswer(0);
}

void LocalConsentSdk::Tick() {
    _calls.Run();
    ShowPendingForm();
}

}  // namespace lh
