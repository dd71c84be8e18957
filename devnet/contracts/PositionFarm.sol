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

    function decreaseLiquidity(DecreaseLiquidityParams calldata params) external payable returns (uint256 amount0, uint256 amount1);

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
/// through this contract: collecting fees and removing liquidity are relayed
/// to the position manager, and only the staker may do either.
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

    /// Only wrapped-native withdrawals pay native in; anything else would be stranded.
    receive() external payable {
        if (msg.sender != WETH9) revert InvalidRecipient();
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

    function decreaseLiquidity(IPositionManagerMinimal.DecreaseLiquidityParams calldata params)
        external
        nonReentrant
        onlyStaker(params.tokenId)
        returns (uint256 amount0, uint256 amount1)
    {
        rewardUnpaid[params.tokenId] = _settle(params.tokenId);
        (amount0, amount1) = positionManager.decreaseLiquidity(params);
        uint256 liquidity = _liquidityOf(params.tokenId);
        totalStakedLiquidity = totalStakedLiquidity - stakedLiquidity[params.tokenId] + liquidity;
        stakedLiquidity[params.tokenId] = liquidity;
        rewardDebt[params.tokenId] = liquidity * accZoqPerLiquidity / ACC_PRECISION;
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
    /// Not payable: nothing here takes native in, and value sent along would be stranded.
    function multicall(bytes[] calldata data) external returns (bytes[] memory results) {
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
    }

    // --- internals ---

    function _liquidityOf(uint256 tokenId) private view returns (uint256 liquidity) {
        (, , , , , , , liquidity, , , , ) = positionManager.positions(tokenId);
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
