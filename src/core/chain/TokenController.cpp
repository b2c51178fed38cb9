/*
 * Takes the static node URL and contract address from the settings and reads an account's token
 * balance through them. A read binds the contract on first use, encodes the balanceOf call for
 * `from`, sends it through web3 and decodes the reply. Failures on that path end in Fail, which
 * hands the callback zero, so a caller can't tell an error from an empty account. GetBalanceQBX
 * builds on this read to update the user model.
 */
#include "core/chain/TokenController.h"

#include "core/player/UserModel.h"
#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "engine/base/Settings.h"
#include "engine/device/Browser.h"
#include "engine/net/HttpClient.h"

void TokenController::Load(const engine::Settings& settings) {
    const std::string url = settings.GetString(kChainUrlSetting, kDefaultUrl);
    if (engine::Browser::IsWebAddress(url)) {
        URL = url;
    } else {
        engine::Log::Warning(std::string("Setting \"") + kChainUrlSetting +
                             "\" is not an http(s) address; using " + kDefaultUrl);
        URL = kDefaultUrl;
    }
    const std::string contract = settings.GetString(kTokenContractSetting, kDefaultContract);
    if (engine::IsChainAddress(contract)) {
        CONTRACT_ADDRESS = contract;
    } else {
        engine::Log::Warning(std::string("Setting \"") + kTokenContractSetting +
                             "\" is not a 0x address of 40 hex digits; using " + kDefaultContract);
        CONTRACT_ADDRESS = kDefaultContract;
    }
}

void TokenController::Reset() {
    URL = kDefaultUrl;
    CONTRACT_ADDRESS = kDefaultContract;
}

bool TokenController::GetContract(std::string& error) {
    // Clearing all three first means a failed bind leaves nothing from an earlier one, and the
    // next GetBalanceOf tries to bind again.
    contractQbxToken.reset();
    balanceOfFunction.reset();
    getTotalSupplyFunction.reset();
    const auto abi = engine::Resources::LoadText(contractABI);
    if (!abi) {
        error = "the contract ABI " + contractABI + " is missing";
        return false;
    }
    auto contract = engine::Contract::Bind(*abi, CONTRACT_ADDRESS, error);
    if (!contract) return false;
    const engine::ContractFunction* balanceOf = contract->GetFunction("balanceOf");
    const engine::ContractFunction* totalSupply = contract->GetFunction("totalSupply");
    if (!balanceOf || !totalSupply) {
        error = "the contract ABI lacks balanceOf or totalSupply";
        return false;
    }
    // Both functions are copied before the contract they were looked up in is moved from.
    // contractQbxToken is set last, so once it holds a value the functions do too.
    balanceOfFunction = *balanceOf;
    getTotalSupplyFunction = *totalSupply;
    contractQbxToken = std::move(*contract);
    return true;
}

void TokenController::Fail(const std::string& message, const BalanceCallback& done) {
    engine::Log::Error("err:" + message + " : ");
    if (done) done(engine::UInt256());
}

void TokenController::GetBalanceOf(BalanceCallback done) {
    std::string error;
    // A bound contract is reused: a later change of CONTRACT_ADDRESS takes effect only after
    // another GetContract, while URL is compared on each read. A failure here runs the callback
    // before this method returns.
    if (!contractQbxToken && !GetContract(error)) return Fail(error, done);
    auto data = balanceOfFunction->CallData({from}, error);
    if (!data) return Fail(error, done);
    if (!web3 || web3->url() != URL) {
        web3 = std::make_unique<engine::ChainClient>(
            engine::Engine::Current().service<engine::HttpClient>(), URL);
    }
    web3->Call(contractQbxToken->address(), *data, engine::Ref<engine::Object>(this),
               [this, done = std::move(done)](const engine::JsonRpcReply& reply) {
                   std::string problem = reply.error;
                   std::optional<engine::UInt256> balance;
                   if (reply.result) balance = engine::ReadUint256Word(*reply.result, problem);
                   if (!balance) return Fail(problem, done);
                   if (done) done(*balance);
               });
}

void TokenController::GetBalanceQBX(std::function<void()> done) {
    GetBalanceOf([done = std::move(done)](const engine::UInt256& balance) {
        // 2500000000000000000 smallest units are stored as 2. A failed read arrives as zero and so
        // overwrites the stored balance with 0.
        Dravik::Tessel::UserModel::Instance().UserTokenQBX(
            balance.WholeUnits(kDecimals).ToInt32Clamped());
        if (done) done();
    });
}

engine::Routine TokenController::delayRecall() {
    co_await engine::WaitSeconds(kRecallDelaySeconds);
    GetBalanceQBX();
}

std::string TokenController::FormatBalance(const engine::UInt256& smallestUnits) {
    return smallestUnits.ToUnits(kDecimals);
}
