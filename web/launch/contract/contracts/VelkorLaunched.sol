// SPDX-License-Identifier: MIT
pragma solidity ^0.8.27;

import {ERC20} from "@openzeppelin/contracts/token/ERC20/ERC20.sol";
import {Ownable} from "@openzeppelin/contracts/access/Ownable.sol";

/// A fixed-supply token whose transfers stay closed until the owner opens a
/// launch phase; during the phase every non-owner transfer is capped on its
/// own and all of them together. Once a phase has ended the token trades
/// freely; a later phase brings its caps back only while it lasts.
contract VelkorLaunched is ERC20, Ownable {
    bool public launchPhase;
    // Tells "after a launch" from "before any launch": both have launchPhase false.
    bool public launchCompleted;
    uint256 public launchVolumeCap;
    uint256 public launchVolumeUsed;
    uint256 public maxTxAmount;
    mapping(address => bool) public routerWhitelist;

    event LaunchPhaseStarted();
    event LaunchPhaseEnded();
    event LaunchLimitsSet(uint256 maxTxAmount, uint256 launchVolumeCap);
    event RouterWhitelisted(address router, bool whitelisted);

    constructor(
        string memory name_,
        string memory symbol_,
        uint256 totalSupply_,
        address initialOwner,
        address[] memory routersToWhitelist
    ) ERC20(name_, symbol_) Ownable(initialOwner) {
        require(totalSupply_ > 0, "Total supply cannot be zero");
        _mint(initialOwner, totalSupply_);
        for (uint256 i = 0; i < routersToWhitelist.length; i++) {
            routerWhitelist[routersToWhitelist[i]] = true;
            emit RouterWhitelisted(routersToWhitelist[i], true);
        }
    }

    function startLaunchPhase() external onlyOwner {
        require(!launchPhase, "Launch phase already active");
        require(maxTxAmount > 0 && launchVolumeCap > 0, "Launch limits must be set");
        launchVolumeUsed = 0;
        launchPhase = true;
        emit LaunchPhaseStarted();
    }

    function endLaunchPhase() external onlyOwner {
        require(launchPhase, "Launch phase not active");
        launchPhase = false;
        launchCompleted = true;
        emit LaunchPhaseEnded();
    }

    function setRouterWhitelist(address router, bool whitelisted) external onlyOwner {
        routerWhitelist[router] = whitelisted;
        emit RouterWhitelisted(router, whitelisted);
    }

    /// Limits are shares of the liquidity seeded, so they can be set (and
    /// tightened) at any time, also while the phase runs.
    function setLaunchLimits(uint256 _maxTxPercent, uint256 _launchCapPercent, uint256 lpTokens) external onlyOwner {
        require(_maxTxPercent > 0 && _maxTxPercent <= 100, "Invalid maxTx percent");
        require(_launchCapPercent > 0 && _launchCapPercent <= 100, "Invalid launch cap percent");
        require(lpTokens > 0, "LP tokens must be > 0");
        maxTxAmount = (lpTokens * _maxTxPercent) / 100;
        launchVolumeCap = (lpTokens * _launchCapPercent) / 100;
        require(maxTxAmount > 0, "Calculated maxTxAmount is zero");
        require(launchVolumeCap > 0, "Calculated launchVolumeCap is zero");
        emit LaunchLimitsSet(maxTxAmount, launchVolumeCap);
    }

    function suggestedMaxTx(uint256 lpTokens, uint256 percent) external pure returns (uint256) {
        return _share(lpTokens, percent);
    }

    function suggestedLaunchCap(uint256 lpTokens, uint256 percent) external pure returns (uint256) {
        return _share(lpTokens, percent);
    }

    function transfer(address to, uint256 amount) public override returns (bool) {
        address from = _msgSender();
        _checkLaunchRules(from, to, amount);
        bool done = super.transfer(to, amount);
        _recordLaunchVolume(from, amount);
        return done;
    }

    function transferFrom(address from, address to, uint256 amount) public override returns (bool) {
        _checkLaunchRules(from, to, amount);
        bool done = super.transferFrom(from, to, amount);
        _recordLaunchVolume(from, amount);
        return done;
    }

    function _share(uint256 lpTokens, uint256 percent) private pure returns (uint256) {
        require(percent > 0 && percent <= 100, "Percent must be 1-100");
        return (lpTokens * percent) / 100;
    }

    function _checkLaunchRules(address from, address to, uint256 amount) private view {
        // The zero address is the library's to reject, with its own errors.
        if (from == address(0) || to == address(0)) return;
        if (!launchPhase) {
            if (launchCompleted) return;
            require(
                from == owner() || routerWhitelist[from] || routerWhitelist[to],
                "Trading paused until launch"
            );
            return;
        }
        if (from == owner()) return;
        require(amount <= maxTxAmount, "Max tx exceeded");
        require(launchVolumeUsed + amount <= launchVolumeCap, "Launch volume cap exceeded");
    }

    function _recordLaunchVolume(address from, uint256 amount) private {
        if (!launchPhase || from == owner()) return;
        unchecked {
            launchVolumeUsed += amount;
        }
    }
}
