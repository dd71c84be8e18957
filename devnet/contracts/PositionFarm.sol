// SPDX-License-Identifier: MIT
pragma solidity 0.8.27;

import {IERC20Minimal, SafeTransfer} from "./IERC20Minimal.sol";

interface IPositionManagerMinimal {
    struct DecreaseLiquidityParams {
        uint256 tokenId;
        uint128 liquidity;
        uint256 amount0Min;
        uint256 amount1Min;
        uint256 deadline;
    }

    struct IncreaseLiquidityParams {
        uint256 tokenId;
        uint256 amount0Desired;
        uint256 amount1Desired;
        uint256 amount0Min;
        uint256 amount1Min;
        uint256 deadline;
    }

    struct CollectParams {
        uint256 tokenId;
        address recipient;
        uint128 amount0Max;
        uint128 amount1Max;
    }

    function positions(uint256 tokenId)
        external
        view
        returns (
            uint96 nonce,
            address operator,
            address token0,
            address token1,
            uint24 fee,
            int24 tickLower,
            int24 tickUpper,
            uint128 liquidity,
            uint256 feeGrowthInside0LastX128,
            uint256 feeGrowthInside1LastX128,
            uint128 tokensOwed0,
            uint128 tokensOwed1
        );

    function increaseLiquidity(IncreaseLiquidityParams calldata params)
        external
        payable
        returns (uint128 liquidity, uint256 amount0, uint256 amount1);

    function decreaseLiquidity(DecreaseLiquidityParams calldata params) external payable returns (uint256 amount0, uint256 amount1);

    function refundETH() external payable;

    function collect(CollectParams calldata params) external payable returns (uint256 amount0, uint256 amount1);

    function safeTransferFrom(address from, address to, uint256 tokenId) external;
}

interface IWrappedNative {
    function withdraw(uint256 amount) external;
}

interface IRewardMint {
    function mint(address to, uint256 amount) external;
}

/// Holds concentrated-liquidity position tokens for the accounts that staked
/// them (sent here with safeTransferFrom) and pays a reward per second,
/// shared by staked liquidity. The staker keeps managing the position
/// through this contract: adding liquidity, collecting fees and removing
/// liquidity are relayed to the position manager, and only the staker may
/// do any of them.
///
/// Tokens a collect leaves here (recipient zero, for a native pay-out) are
/// credited to the caller, and unwrapWETH9/sweepToken pay out only the
/// caller's own credit, so nobody can take what another staker collected.
contract PositionFarm {
    using SafeTransfer for IERC20Minimal;

    /// Scale of the reward per unit of liquidity.
    uint256 public constant ACC_PRECISION = 1e30;

    IPositionManagerMinimal public immutable positionManager;
    address public immutable WETH9;
    IRewardMint public immutable zoq;
    uint256 public immutable zoqPerSecond;

    /// Staker of each held token id (zero: not held).
    mapping(uint256 => address) public stakerOf;
    mapping(address => uint256[]) private stakedIds;
    mapping(uint256 => uint256) private indexInStaker;

    /// Liquidity counted for rewards, as of the last change through here.
    mapping(uint256 => uint256) public stakedLiquidity;
    mapping(uint256 => uint256) private rewardDebt;
    mapping(uint256 => uint256) private rewardUnpaid;
    uint256 public totalStakedLiquidity;
    uint256 public accZoqPerLiquidity;
    uint256 public lastRewardTime;

    /// Tokens collected to this contract on a caller's behalf, by caller and token.
    mapping(address => mapping(address => uint256)) public credit;

    uint256 private locked = 1;

    event Staked(address indexed staker, uint256 indexed tokenId, uint256 liquidity);
    event Withdrawn(address indexed staker, uint256 indexed tokenId, address to);
    event Harvested(address indexed staker, uint256 indexed tokenId, address to, uint256 reward);

    error NotPositionManager();
    error NotStaker(uint256 tokenId);
    error InsufficientCredit(address token, uint256 available, uint256 minimum);
    error NativeTransferFailed();
    error InvalidRecipient();
    error Reentrancy();
    error NativeOverspent();

    modifier onlyStaker(uint256 tokenId) {
        if (stakerOf[tokenId] != msg.sender) revert NotStaker(tokenId);
        _;
    }

    /// Guards the entry points that move value; multicall itself is not
    /// guarded, so its batched calls each take the lock in turn.
    modifier nonReentrant() {
        if (locked != 1) revert Reentrancy();
        locked = 2;
        _;
        locked = 1;
    }

    constructor(IPositionManagerMinimal positionManager_, address weth9_, IRewardMint zoq_, uint256 zoqPerSecond_) {
        positionManager = positionManager_;
        WETH9 = weth9_;
        zoq = zoq_;
        zoqPerSecond = zoqPerSecond_;
        lastRewardTime = block.timestamp;
    }

    /// Only wrapped-native withdrawals and the manager's refund of unused
    /// native pay native in; anything else would be stranded.
    receive() external payable {
        if (msg.sender != WETH9 && msg.sender != address(positionManager)) revert InvalidRecipient();
    }

    // --- enumeration, as the position manager answers it for an owner ---

    function balanceOf(address staker) external view returns (uint256) {
        return stakedIds[staker].length;
    }

    function tokenOfOwnerByIndex(address staker, uint256 index) external view returns (uint256) {
        return stakedIds[staker][index];
    }

    // --- staking ---

    /// Staking is sending the token here with safeTransferFrom; the sender becomes its staker.
    function onERC721Received(address, address from, uint256 tokenId, bytes calldata) external returns (bytes4) {
        if (msg.sender != address(positionManager)) revert NotPositionManager();
        if (from == address(0) || from == address(this)) revert InvalidRecipient();
        _updateRewards();
        stakerOf[tokenId] = from;
        indexInStaker[tokenId] = stakedIds[from].length;
        stakedIds[from].push(tokenId);
        uint256 liquidity = _liquidityOf(tokenId);
        stakedLiquidity[tokenId] = liquidity;
        totalStakedLiquidity += liquidity;
        rewardDebt[tokenId] = liquidity * accZoqPerLiquidity / ACC_PRECISION;
        emit Staked(from, tokenId, liquidity);
        return this.onERC721Received.selector;
    }

    function pendingZoq(uint256 tokenId) external view returns (uint256) {
        uint256 acc = accZoqPerLiquidity;
        if (block.timestamp > lastRewardTime && totalStakedLiquidity != 0) {
            acc += (block.timestamp - lastRewardTime) * zoqPerSecond * ACC_PRECISION / totalStakedLiquidity;
        }
        return rewardUnpaid[tokenId] + stakedLiquidity[tokenId] * acc / ACC_PRECISION - rewardDebt[tokenId];
    }

    /// Pays the reward so far and hands the token to `to`.
    function withdraw(uint256 tokenId, address to) external nonReentrant onlyStaker(tokenId) returns (uint256 reward) {
        if (to == address(0) || to == address(this)) revert InvalidRecipient();
        reward = _settle(tokenId);
        totalStakedLiquidity -= stakedLiquidity[tokenId];
        stakedLiquidity[tokenId] = 0;
        rewardDebt[tokenId] = 0;
        rewardUnpaid[tokenId] = 0;
        _removeId(msg.sender, tokenId);
        delete stakerOf[tokenId];
        _payReward(tokenId, to, reward);
        emit Withdrawn(msg.sender, tokenId, to);
        positionManager.safeTransferFrom(address(this), to, tokenId);
    }

    /// Pays the reward so far; the token stays staked.
    function harvest(uint256 tokenId, address to) external nonReentrant onlyStaker(tokenId) returns (uint256 reward) {
        if (to == address(0)) revert InvalidRecipient();
        reward = _settle(tokenId);
        rewardUnpaid[tokenId] = 0;
        _payReward(tokenId, to, reward);
    }

    // --- the position manager's calls, relayed for the staker ---

    /// The staker pays as if adding at the manager directly: the tokens are
    /// pulled from the staker (who approves this contract), the wrapped-native
    /// side may come as value instead, and whatever the manager leaves unused
    /// goes straight back to the staker, so nothing stays here.
    function increaseLiquidity(IPositionManagerMinimal.IncreaseLiquidityParams calldata params)
        external
        payable
        nonReentrant
        onlyStaker(params.tokenId)
        returns (uint128 liquidity, uint256 amount0, uint256 amount1)
    {
        (, , address token0, address token1, , , , , , , , ) = positionManager.positions(params.tokenId);
        rewardUnpaid[params.tokenId] = _settle(params.tokenId);
        // Balances held for others (collected credit) are measured around the
        // call so only what this staker brought can be spent or refunded.
        uint256 held0 = IERC20Minimal(token0).balanceOf(address(this));
        uint256 held1 = IERC20Minimal(token1).balanceOf(address(this));
        _pullForManager(token0, params.amount0Desired);
        _pullForManager(token1, params.amount1Desired);
        // A batch's value is seen by each of its calls but can be spent only once.
        if (address(this).balance < msg.value) revert NativeOverspent();
        uint256 nativeHeld = address(this).balance - msg.value;
        (liquidity, amount0, amount1) = positionManager.increaseLiquidity{value: msg.value}(params);
        if (msg.value != 0) positionManager.refundETH();
        _restake(params.tokenId);

        _returnUnused(token0, held0);
        _returnUnused(token1, held1);
        uint256 nativeLeft = address(this).balance;
        if (nativeLeft < nativeHeld) revert NativeOverspent();
        if (nativeLeft > nativeHeld) {
            (bool ok, ) = msg.sender.call{value: nativeLeft - nativeHeld}("");
            if (!ok) revert NativeTransferFailed();
        }
    }

    function decreaseLiquidity(IPositionManagerMinimal.DecreaseLiquidityParams calldata params)
        external
        nonReentrant
        onlyStaker(params.tokenId)
        returns (uint256 amount0, uint256 amount1)
    {
        rewardUnpaid[params.tokenId] = _settle(params.tokenId);
        (amount0, amount1) = positionManager.decreaseLiquidity(params);
        _restake(params.tokenId);
    }

    /// Recipient zero keeps the tokens here as the caller's credit, for unwrapWETH9 and sweepToken.
    function collect(IPositionManagerMinimal.CollectParams calldata params)
        external
        nonReentrant
        onlyStaker(params.tokenId)
        returns (uint256 amount0, uint256 amount1)
    {
        bool keep = params.recipient == address(0) || params.recipient == address(this);
        IPositionManagerMinimal.CollectParams memory relayed = params;
        if (keep) relayed.recipient = address(this);
        (amount0, amount1) = positionManager.collect(relayed);
        if (keep) {
            (, , address token0, address token1, , , , , , , , ) = positionManager.positions(params.tokenId);
            credit[msg.sender][token0] += amount0;
            credit[msg.sender][token1] += amount1;
        }
    }

    function unwrapWETH9(uint256 amountMinimum, address recipient) external nonReentrant {
        uint256 amount = _takeCredit(WETH9, amountMinimum);
        if (amount == 0) return;
        IWrappedNative(WETH9).withdraw(amount);
        (bool ok, ) = recipient.call{value: amount}("");
        if (!ok) revert NativeTransferFailed();
    }

    function sweepToken(address token, uint256 amountMinimum, address recipient) external nonReentrant {
        uint256 amount = _takeCredit(token, amountMinimum);
        if (amount != 0) IERC20Minimal(token).safeTransfer(recipient, amount);
    }

    /// Each call runs as if sent alone by the same caller; the first failure reverts all with its reason.
    /// Value is seen by every batched call, and only increaseLiquidity accepts it (the others revert
    /// when value comes along); native held before the batch must still be here after it, so a
    /// second increase cannot spend the same value twice out of what the contract holds.
    function multicall(bytes[] calldata data) external payable returns (bytes[] memory results) {
        uint256 nativeHeld = address(this).balance - msg.value;
        results = new bytes[](data.length);
        for (uint256 i = 0; i < data.length; i++) {
            (bool ok, bytes memory ret) = address(this).delegatecall(data[i]);
            if (!ok) {
                assembly {
                    revert(add(ret, 32), mload(ret))
                }
            }
            results[i] = ret;
        }
        if (address(this).balance < nativeHeld) revert NativeOverspent();
    }

    // --- internals ---

    function _liquidityOf(uint256 tokenId) private view returns (uint256 liquidity) {
        (, , , , , , , liquidity, , , , ) = positionManager.positions(tokenId);
    }

    /// Counts the position's liquidity as it now stands, its debt moved to now (settle first).
    function _restake(uint256 tokenId) private {
        uint256 liquidity = _liquidityOf(tokenId);
        totalStakedLiquidity = totalStakedLiquidity - stakedLiquidity[tokenId] + liquidity;
        stakedLiquidity[tokenId] = liquidity;
        rewardDebt[tokenId] = liquidity * accZoqPerLiquidity / ACC_PRECISION;
    }

    /// Takes `amount` of the caller's `token` for the manager to draw on. The
    /// wrapped-native side comes as value when value is sent, as at the manager.
    function _pullForManager(address token, uint256 amount) private {
        if (amount == 0 || (token == WETH9 && msg.value != 0)) return;
        IERC20Minimal(token).safeTransferFrom(msg.sender, address(this), amount);
        IERC20Minimal(token).safeApprove(address(positionManager), amount);
    }

    /// Hands back what the manager did not take and clears its allowance.
    function _returnUnused(address token, uint256 held) private {
        IERC20Minimal(token).safeApprove(address(positionManager), 0);
        uint256 left = IERC20Minimal(token).balanceOf(address(this)) - held;
        if (left != 0) IERC20Minimal(token).safeTransfer(msg.sender, left);
    }

    function _updateRewards() private {
        if (block.timestamp <= lastRewardTime) return;
        if (totalStakedLiquidity != 0) {
            accZoqPerLiquidity += (block.timestamp - lastRewardTime) * zoqPerSecond * ACC_PRECISION / totalStakedLiquidity;
        }
        lastRewardTime = block.timestamp;
    }

    /// Everything the token has earned and not been paid, with its debt moved to now.
    function _settle(uint256 tokenId) private returns (uint256 owed) {
        _updateRewards();
        uint256 accrued = stakedLiquidity[tokenId] * accZoqPerLiquidity / ACC_PRECISION;
        owed = rewardUnpaid[tokenId] + accrued - rewardDebt[tokenId];
        rewardDebt[tokenId] = accrued;
    }

    function _payReward(uint256 tokenId, address to, uint256 reward) private {
        if (reward != 0) zoq.mint(to, reward);
        emit Harvested(msg.sender, tokenId, to, reward);
    }

    function _takeCredit(address token, uint256 amountMinimum) private returns (uint256 amount) {
        amount = credit[msg.sender][token];
        if (amount < amountMinimum) revert InsufficientCredit(token, amount, amountMinimum);
        credit[msg.sender][token] = 0;
    }

    function _removeId(address staker, uint256 tokenId) private {
        uint256[] storage ids = stakedIds[staker];
        uint256 index = indexInStaker[tokenId];
        uint256 last = ids[ids.length - 1];
        ids[index] = last;
        indexInStaker[last] = index;
        ids.pop();
        delete indexInStaker[tokenId];
    }
}
