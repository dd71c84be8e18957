// SPDX-License-Identifier: MIT
pragma solidity 0.8.27;

import {IERC20Minimal, SafeTransfer} from "./IERC20Minimal.sol";

interface IMintable {
    function mint(address to, uint256 amount) external;
}

/// Farm master: stakers of each pool share that pool's part of a fixed
/// reward per second, in proportion to their stake and time staked. Rewards
/// are minted on harvest, so the contract never runs dry.
contract FarmMaster {
    using SafeTransfer for IERC20Minimal;

    struct PoolInfo {
        IERC20Minimal lpToken;
        uint256 allocPoint;
        uint256 lastRewardTime;
        uint256 accZoqPerShare;
    }

    struct UserInfo {
        uint256 amount;
        uint256 rewardDebt;
    }

    /// Scale of accZoqPerShare: rewards per staked unit are fractions.
    uint256 public constant ACC_PRECISION = 1e18;

    IMintable public immutable zoq;
    address public owner;
    uint256 public zoqPerSecond;
    uint256 public totalAllocPoint;
    PoolInfo[] public poolInfo;
    /// What the pool holds for its stakers; kept apart from balanceOf so a
    /// token sent here directly does not dilute anybody's rewards.
    uint256[] public totalStaked;
    mapping(uint256 => mapping(address => UserInfo)) public userInfo;
    mapping(address => bool) public isStakedToken;
    uint256 private locked = 1;

    event PoolAdded(uint256 indexed pid, address indexed lpToken, uint256 allocPoint);
    event PoolSet(uint256 indexed pid, uint256 allocPoint);
    event RewardRateSet(uint256 zoqPerSecond);
    event Deposit(address indexed user, uint256 indexed pid, uint256 amount);
    event Withdraw(address indexed user, uint256 indexed pid, uint256 amount);
    event Harvest(address indexed user, uint256 indexed pid, uint256 amount);
    event EmergencyWithdraw(address indexed user, uint256 indexed pid, uint256 amount);

    error NotOwner();
    error UnknownPool(uint256 pid);
    error DuplicatePool(address lpToken);
    error WithdrawExceedsStake(uint256 requested, uint256 staked);
    error Reentrancy();

    modifier onlyOwner() {
        if (msg.sender != owner) revert NotOwner();
        _;
    }

    modifier nonReentrant() {
        if (locked != 1) revert Reentrancy();
        locked = 2;
        _;
        locked = 1;
    }

    modifier knownPool(uint256 pid) {
        if (pid >= poolInfo.length) revert UnknownPool(pid);
        _;
    }

    constructor(IMintable zoq_, uint256 zoqPerSecond_) {
        zoq = zoq_;
        owner = msg.sender;
        zoqPerSecond = zoqPerSecond_;
    }

    function poolLength() external view returns (uint256) {
        return poolInfo.length;
    }

    function add(uint256 allocPoint, IERC20Minimal lpToken) external onlyOwner {
        if (isStakedToken[address(lpToken)]) revert DuplicatePool(address(lpToken));
        massUpdatePools();
        isStakedToken[address(lpToken)] = true;
        totalAllocPoint += allocPoint;
        poolInfo.push(PoolInfo(lpToken, allocPoint, block.timestamp, 0));
        totalStaked.push(0);
        emit PoolAdded(poolInfo.length - 1, address(lpToken), allocPoint);
    }

    function set(uint256 pid, uint256 allocPoint) external onlyOwner knownPool(pid) {
        massUpdatePools();
        totalAllocPoint = totalAllocPoint - poolInfo[pid].allocPoint + allocPoint;
        poolInfo[pid].allocPoint = allocPoint;
        emit PoolSet(pid, allocPoint);
    }

    function setZoqPerSecond(uint256 zoqPerSecond_) external onlyOwner {
        massUpdatePools();
        zoqPerSecond = zoqPerSecond_;
        emit RewardRateSet(zoqPerSecond_);
    }

    function transferOwnership(address newOwner) external onlyOwner {
        owner = newOwner;
    }

    function pendingZoq(uint256 pid, address user) external view knownPool(pid) returns (uint256) {
        PoolInfo memory pool = poolInfo[pid];
        UserInfo memory info = userInfo[pid][user];
        uint256 acc = pool.accZoqPerShare;
        uint256 staked = totalStaked[pid];
        if (block.timestamp > pool.lastRewardTime && staked != 0 && totalAllocPoint != 0) {
            acc += _poolReward(pool) * ACC_PRECISION / staked;
        }
        return info.amount * acc / ACC_PRECISION - info.rewardDebt;
    }

    function massUpdatePools() public {
        for (uint256 pid = 0; pid < poolInfo.length; pid++) {
            updatePool(pid);
        }
    }

    function updatePool(uint256 pid) public knownPool(pid) {
        PoolInfo storage pool = poolInfo[pid];
        if (block.timestamp <= pool.lastRewardTime) return;
        uint256 staked = totalStaked[pid];
        if (staked != 0 && totalAllocPoint != 0) {
            pool.accZoqPerShare += _poolReward(pool) * ACC_PRECISION / staked;
        }
        pool.lastRewardTime = block.timestamp;
    }

    /// Stakes `amount` (0 only harvests) and pays what has accrued so far.
    function deposit(uint256 pid, uint256 amount) external nonReentrant knownPool(pid) {
        updatePool(pid);
        PoolInfo storage pool = poolInfo[pid];
        UserInfo storage info = userInfo[pid][msg.sender];
        uint256 pending = info.amount * pool.accZoqPerShare / ACC_PRECISION - info.rewardDebt;
        uint256 received = 0;
        if (amount != 0) {
            // Count what arrived, not what was asked, for tokens that take a fee.
            uint256 before = pool.lpToken.balanceOf(address(this));
            pool.lpToken.safeTransferFrom(msg.sender, address(this), amount);
            received = pool.lpToken.balanceOf(address(this)) - before;
        }
        info.amount += received;
        totalStaked[pid] += received;
        info.rewardDebt = info.amount * pool.accZoqPerShare / ACC_PRECISION;
        _pay(msg.sender, pid, pending);
        emit Deposit(msg.sender, pid, received);
    }

    /// Unstakes `amount` (0 only harvests) and pays what has accrued so far.
    function withdraw(uint256 pid, uint256 amount) external nonReentrant knownPool(pid) {
        UserInfo storage info = userInfo[pid][msg.sender];
        if (amount > info.amount) revert WithdrawExceedsStake(amount, info.amount);
        updatePool(pid);
        PoolInfo storage pool = poolInfo[pid];
        uint256 pending = info.amount * pool.accZoqPerShare / ACC_PRECISION - info.rewardDebt;
        info.amount -= amount;
        totalStaked[pid] -= amount;
        info.rewardDebt = info.amount * pool.accZoqPerShare / ACC_PRECISION;
        _pay(msg.sender, pid, pending);
        if (amount != 0) pool.lpToken.safeTransfer(msg.sender, amount);
        emit Withdraw(msg.sender, pid, amount);
    }

    /// Takes the stake back without rewards, for when minting rewards fails.
    function emergencyWithdraw(uint256 pid) external nonReentrant knownPool(pid) {
        UserInfo storage info = userInfo[pid][msg.sender];
        uint256 amount = info.amount;
        info.amount = 0;
        info.rewardDebt = 0;
        totalStaked[pid] -= amount;
        poolInfo[pid].lpToken.safeTransfer(msg.sender, amount);
        emit EmergencyWithdraw(msg.sender, pid, amount);
    }

    function _poolReward(PoolInfo memory pool) private view returns (uint256) {
        return (block.timestamp - pool.lastRewardTime) * zoqPerSecond * pool.allocPoint / totalAllocPoint;
    }

    function _pay(address to, uint256 pid, uint256 amount) private {
        if (amount == 0) return;
        zoq.mint(to, amount);
        emit Harvest(to, pid, amount);
    }
}
